/*
 * Asks for ten credit applicants, shows them as a table and writes them to "informe.txt", one line
 * each. The three steps share the global array registros, which the body given to runCycle passes
 * on in a fixed order: the questions fill it, then the table and the report only read it. A new
 * run of the body overwrites all ten records.
 */
#include "report_writer.hpp"

#include "../file_listing.hpp"
#include "console.hpp"
#include "cycle.hpp"
#include "data_file.hpp"

#include <iostream>
#include <sstream>

CreditRecord registros[numRegistros];

namespace {

constexpr const char* title = "\n\t\tPrograma que lee 10 registros y genera el archivo de salida informe.txt"
                              "\n\t\t-----------------------------------------------------------------------\n";
constexpr const char* reportFile = "informe.txt";

void readCreditRecord(CreditRecord& r)
{
    // The range 1000 to 9999 keeps the number at exactly four digits in the table and in the
    // report.
    r.nit = readValidated<int>(
        "\n\tIngrese los 4 últimos dígitos del nit: ", [](int v) { return v >= 1000 && v <= 9999; },
        "\n\tError. Ingrese los 4 últimos dígitos del nit: ", 0);
    std::cout << "\n\tDigite los nombres: ";
    r.nombres = readWord();
    std::cout << "\n\tIngrese los apellidos: ";
    r.apellidos = readWord();
    r.edad = readValidated<int>(
        "\n\tDigite la edad: ", [](int v) { return v >= 18 && v <= 150; }, "\n\tError < 18. Digite la edad: ", 0);
    r.genero = readGender();
    r.prestamo = readValidated<int>(
        "\n\tDigite el valor del préstamo: ", [](int v) { return v >= 0; },
        "\n\tError. Digite el valor del préstam: ", 0);
    r.plazo = readValidated<int>(
        "\n\tIngrese el valor del plazo en meses: ", [](int v) { return v >= 0; },
        "\n\tError. Ingrese el valor del plazo en meses: ", 0);
}

void showCreditRow(const CreditRecord& r)
{
    std::cout << "\t" << r.nit << "\t" << r.nombres << "\t" << r.apellidos << "\t" << r.edad << "\t" << r.genero << "\t"
              << r.prestamo << "  \t" << r.plazo << std::endl;
}

} // namespace

void readCreditRecords(CreditRecord* regis)
{
    // The index runs from 0, the number shown from 1: regis[0] is asked for as record 1, regis[9]
    // as record 10. The caller's array must hold numRegistros records.
    for (int i = 0; i < numRegistros; ++i) {
        std::cout << "\n\tDatos del registro: " << i + 1;
        readCreditRecord(regis[i]);
    }
}

void showCreditRecords(const CreditRecord* regis)
{
    // The questions and answers are cleared away first, so the title is printed again above the
    // table.
    clearScreen();
    std::cout << title;
    std::cout << "\n\t\t\t\tDatos de los registros de crédito"
                 "\n\t\t\t\t---------------------------------"
              << std::endl
              << std::endl;
    std::cout << "\n\tNit.\t"
              << "   Nombres   \t"
              << "   Apellidos   \t"
              << "Edad\t"
              << "Género\t"
              << " Préstamo  \t"
              << "Plazo meses";
    std::cout << "\n\t----\t"
              << "-------------\t"
              << "---------------\t"
              << "----\t"
              << "------\t"
              << "-----------\t"
              << "-----------" << std::endl;
    for (int i = 0; i < numRegistros; ++i) {
        showCreditRow(regis[i]);
        waitMs(300);
    }
    std::cout << "\t----\t"
              << "-------------\t"
              << "---------------\t"
              << "----\t"
              << "------\t"
              << "----------\t"
              << "-----------";
}

// The report is the program's purpose: a file that cannot be written is said.
void writeCreditReport(const CreditRecord* regis)
{
    // The report is put together in memory, so the file is written with one call and one result
    // tells whether it worked.
    std::ostringstream out;
    for (int i = 0; i < numRegistros; ++i) {
        const CreditRecord& r = regis[i];
        // One blank parts the seven fields and a line end closes the record, in the order of
        // CreditRecord's members.
        out << r.nit << ' ' << r.nombres << ' ' << r.apellidos << ' ' << r.edad << ' ' << r.genero << ' ' << r.prestamo
            << ' ' << r.plazo << '\n';
    }
    const bool written = data_file::writeFile(reportFile, out.str());
    std::cout << std::endl;
    if (!written) {
        std::cout << "\n\tError. No se pudo escribir el archivo informe.txt";
    }
}

int runReportWriter()
{
    return runCycle(file_listing::repeatQuestion, {.closing = "\n\n"}, [] {
        std::cout << title << std::endl << std::endl;
        // The table and the report take what this call leaves in registros, so it has to come
        // first.
        readCreditRecords(registros);
        waitMs(200);
        showCreditRecords(registros);
        waitMs(200);
        writeCreditReport(registros);
    });
}
