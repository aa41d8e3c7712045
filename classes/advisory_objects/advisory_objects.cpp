/*
 * Reads the consultation of each user into a global array, then prints the whole array as one
 * table. runTitledCycle drives both halves: readWithTitle fills its title step and showTable its
 * processing step, so all reading ends before the table begins. The fee is not typed but looked up
 * from the chosen kind of consultation, and it then limits the number of sessions accepted.
 */
#include "advisory_objects.hpp"

#include "class_frame.hpp"
#include "console.hpp"

#include <climits>
#include <iostream>
#include <string>

using namespace class_frame;

AsesoriaFinanciera asesorias[totalUsuarios];

namespace {

// A kind of consultation and its fee per session.
struct Consulta {
    const char* con;
    int va;
};

// The order must match the numbers in the menu of readAdvisory, which picks an entry by position.
constexpr Consulta consultas[] = {
    {"Contable", 50000},
    {"Finanzas", 65000},
    {"Inversion", 60000},
    {"Otra", 55000},
};

void readAdvisory(int i)
{
    clearScreen();
    setColours();
    std::cout << "\n\tDatos del usuario " << i + 1 << std::endl << hyphenLine(34);
    const int ni = readNit();
    const std::string no = readText("\n\tDigite el nombre: ");
    const std::string ge = readGender();
    const int ed = readInRange("\n\tDigite la edad: ", 1, 150, "\n\tError. Digite la edad: ");
    const std::string ac = readText("\n\tIngrese actividad: ");
    const int ncon = readInRange("\n\tDigite número de consulta: 1.Contable 2.Finanzas 3.Inversion 4.Otra: ", 1, 4,
                                 "\n\tError. Digite número de consulta: 1.Contable 2.Finanzas 3.Inversion 4.Otra: ");
    // The menu counts from 1 and the table from 0: choice 3 takes consultas[2], "Inversion" at
    // 60000. A new entry also needs the upper limit and both prompts changed.
    const Consulta& consulta = consultas[ncon - 1];
    const int va = consulta.va;
    // The fee is captured so that the check covers the product computed below; va * se relies on
    // it not to overflow.
    const int se = readValidated<int>(
        "\n\tIngrese número de sesiones: ", [va](int s) { return sessionsFit(va, s); },
        "\n\tError. Ingrese número de sesiones: ", 0);
    // The element is written only here, after every answer has been read.
    asesorias[i].setData(ni, no, ge, ed, ac, consulta.con, va, se, va * se);
    waitMs(200);
}

} // namespace

bool sessionsFit(int va, int se)
{
    // Dividing the limit avoids computing a product that might overflow. For 50000 the quotient is
    // 42949, whose total 2147450000 fits, while one session more would give 2147500000. va must be
    // greater than 0.
    return se > 0 && se <= INT_MAX / va;
}

void readAdvisories()
{
    for (int i = 0; i < totalUsuarios; ++i) {
        readAdvisory(i);
    }
}

void showTableHeader()
{
    clearScreen();
    std::cout << "\n\t\t\tPrograma que procesa objetos de la clase Asesoría financiera" << hyphenLine(60, "\n\t\t\t")
              << std::endl;
    std::cout << "\n\t\t\t\tDatos y resultados de consulta financiera" << hyphenLine(41, "\n\t\t\t\t") << std::endl;
    std::cout << "\n\tNit.\t"
              << "   Nombre   \t"
              << "Género\t"
              << "Edad\t"
              << "  Actividad  \t"
              << "Consulta \t"
              << "Valor\t"
              << "Sesiones   "
              << " Total  ";
    std::cout << "\n\t----\t"
              << "------------\t"
              << "-------\t"
              << "---\t"
              << "-------------\t"
              << "---------\t"
              << "-----\t"
              << "--------   "
              << "--------";
}

void showAllAdvisories()
{
    for (const auto& asesoria : asesorias) {
        asesoria.showRow();
        waitMs(200);
    }
}

namespace {

// The title, then the twelve users' data.
void readWithTitle()
{
    clearScreen();
    std::cout << "\n\t\t\t    Programa que procesa objetos de la clase Asesoría financiera"
              << hyphenLine(60, "\n\t\t\t    ");
    readAdvisories();
}

void showTable()
{
    showTableHeader();
    waitMs(200);
    showAllAdvisories();
}

} // namespace

int runAdvisoryObjects()
{
    return runTitledCycle(readWithTitle, showTable, "\n\tDesea procesar nuevamente S o N: ");
}
