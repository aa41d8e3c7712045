/*
 * Asks for three exchange rates and then a budget in pesos per company, divides each budget by
 * each rate and prints the four amounts side by side. The rates travel through the file-level
 * floats, not through the table, so readRates must run before convertBudgets. The table itself is
 * zeroed, filled, converted and printed by tablePass once per cycle.
 */
#include "currency_convert.hpp"

#include "function_frame.hpp"

#include <iostream>

using namespace function_frame;

// These start at 0, which is no usable divisor; readRates replaces all three before any
// conversion.
float dollar = 0;
float euro = 0;
float pound = 0;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que convierte el presupuesto en pesos a otras monedas!"
                               "\n\t---------------------------------------------------------------\n";

constexpr const char* encabezado = "\n    No. \t"
                                   "Presupuesto\t"
                                   "Presupuesto \t"
                                   "Presupuesto\t"
                                   "Presupuesto\t"
                                   "\n    caso\t"
                                   "pesos   COP\t"
                                   "dólares  USD\t"
                                   "euros   EUR\t"
                                   "libras  GBP\t";
constexpr const char* subrayado = "\n    ----\t"
                                  "-----------\t"
                                  "------------\t"
                                  "-----------\t"
                                  "-----------\t";

// The rule isPositive keeps a zero rate out of the divisions in convertBudgets. The final 0 means
// no wait before the value is read again.
float readRate(const char* prompt, const char* error)
{
    return readValidated<float>(prompt, isPositive, error, 0);
}

} // namespace

void readRates()
{
    dollar = readRate("\n\tIngrese el valor del Dólar a hoy: ", "\n\tError. Ingrese el valor del Dólar a hoy: ");
    euro = readRate("\n\tIngrese el valor del Euro a hoy: ", "\n\tError. Ingrese el valor del Euro a hoy: ");
    pound = readRate("\n\tIngrese el valor de la Libra a hoy: ", "\n\tError. Ingrese el valor de la Libra a hoy: ");
}

void readBudgets(float pres[][camposPresupuesto])
{
    for (int i = 0; i < empresas; ++i) {
        recordLine("\n\tCapturando datos del presupuesto de la empresa: ", i + 1);
        std::cout << "\n\n";
        pres[i][0] = readValidated<float>("\n\tIngrese el presupuesto en pesos: ", isPositive,
                                          "\n\tError. Ingrese el presupuesto en pesos: ", 0);
    }
}

void convertBudgets(float pres[][camposPresupuesto])
{
    for (int i = 0; i < empresas; ++i) {
        // With 8000000 pesos and a dollar at 4000, column 1 becomes 2000. Column 0 is left as
        // typed, since all three divisions start from it.
        pres[i][1] = pres[i][0] / dollar;
        pres[i][2] = pres[i][0] / euro;
        pres[i][3] = pres[i][0] / pound;
    }
}

void printBudgets(float pres[][camposPresupuesto])
{
    std::cout << encabezado << subrayado;
    for (int i = 0; i < empresas; ++i) {
        rowLabel("\n    ", i + 1, "   \t ");
        // Pesos are printed whole and apart from the loop, because the converted amounts need two
        // decimals.
        printCell(pres[i][0], 0, "  \t   ");
        for (int j = 1; j <= 3; ++j) {
            printCell(pres[i][j], 2, " \t");
        }
    }
    std::cout << subrayado;
}

int runCurrencyConvert()
{
    float pres[empresas][camposPresupuesto];
    // The rates are read anew in every pass, before the budgets.
    const auto readRatesAndBudgets = [](float table[][camposPresupuesto]) {
        // tablePass accepts one reader that takes the table, while readRates takes no argument, so
        // this lambda joins both into a single input step.
        readRates();
        readBudgets(table);
    };
    return runCycle("\n\tDesea procesar otro grupo de empresas: S o  N\t", functionCycle, [&pres, readRatesAndBudgets] {
        tablePass(pres, {titulo, "", ""}, readRatesAndBudgets, convertBudgets, printBudgets);
    });
}
