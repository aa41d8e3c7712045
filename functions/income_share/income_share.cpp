/*
 * Takes an income and two shares per user, derives the third share as what is left of the whole,
 * and turns the shares into amounts. In the table, columns 2 to 4 hold the shares as fractions and
 * columns 5 to 7 the matching amounts, three places to the right. Input, computation and printing
 * share that layout, and tablePass runs them in that order on an array it has just zeroed.
 */
#include "income_share.hpp"

#include "function_frame.hpp"

#include <iostream>
#include <string>

using namespace function_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que procesa la distribución del ingreso de 20 usuarios!"
                               "\n\t------------------------------------------------------------------";

constexpr const char* encabezado = "\n  No. "
                                   "Cédula\t"
                                   " Sueldo     "
                                   "%Vivienda  "
                                   "%Gastos  "
                                   "%Otros  "
                                   "Vivienda "
                                   "Gastos "
                                   " Otros ";
constexpr const char* subrayado = "\n  --- "
                                  "------\t"
                                  "-------     "
                                  "---------  "
                                  "-------  "
                                  "------  "
                                  "-------- "
                                  "------ "
                                  "-------";

} // namespace

void readUsers(float din[][camposUsuario])
{
    std::string para;
    for (int i = 0; i < usuarios; ++i) {
        recordLine("\n\tCapturando datos del usuario: ", i + 1);
        para = "Cédula";
        din[i][0] = readField("\n\tIngrese ", para, isPositive);
        para = "Sueldo";
        // An income of 0 is accepted and simply yields three amounts of 0.
        din[i][1] = readField("\n\tIngrese ", para, [](float v) { return v >= 0; });
        para = "%Vivienda";
        // Shares are typed as fractions from 0 to 1, so 30% is entered as 0.3.
        din[i][2] = readField("\n\tIngrese ", para, [](float v) { return v >= 0 && v <= 1; });
        // What housing leaves is the ceiling for expenses: after 0.25, at most 0.75 is accepted.
        // This keeps the derived third share from going below 0.
        const float limite = 1 - din[i][2];
        para = "%gastos";
        din[i][3] = readField("\n\tIngrese ", para, [limite](float v) { return v >= 0 && v <= limite; });
        const float suma = din[i][2] + din[i][3];
        // Not asked for but derived, so the three shares make up the whole: 0.25 and 0.5 leave
        // 0.25.
        din[i][4] = 1 - suma;
    }
}

void computeDistribution(float din[][camposUsuario])
{
    for (int i = 0; i < usuarios; ++i) {
        din[i][5] = din[i][1] * din[i][2];
        din[i][6] = din[i][1] * din[i][3];
        din[i][7] = din[i][1] * din[i][4];
    }
}

void printUsers(float din[][camposUsuario])
{
    std::cout << encabezado << subrayado;
    for (int i = 0; i < usuarios; ++i) {
        // Numbers below 10 get one more blank, which keeps the next column aligned.
        rowLabel("\n  ", i + 1, "   ", "  ");
        printCell(din[i][0], 0, " \t");
        printCell(din[i][1], 0, " \t");
        for (int j = 2; j <= 4; ++j) {
            // Only the printed value is scaled to a percentage; the table keeps the fraction, 0.25
            // showing as 25.00%.
            printCell(din[i][j] * 100, 2, "%\t");
        }
        for (int j = 5; j <= 7; ++j) {
            printCell(din[i][j], 0, "\t");
        }
    }
    std::cout << subrayado;
}

int runIncomeShare()
{
    float din[usuarios][camposUsuario];
    return runCycle("\n\tDesea procesar otro grupo de usuarios: S o  N\t", functionCycle, [&din] {
        tablePass(din, {titulo, "\n", "\n\n"}, readUsers, computeDistribution, printUsers);
    });
}
