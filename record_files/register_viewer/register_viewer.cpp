/*
 * Shows the persons of "registro.txt" as a table with tabs between the columns. runRegisterViewer
 * gives runCycle a body that prints the title and calls viewRegisterRecords, which hands
 * file_listing::listRecords a reader and a printer that work on one shared local record.
 */
#include "register_viewer.hpp"

#include "../file_listing.hpp"
#include "console.hpp"
#include "cycle.hpp"

#include <iostream>

namespace {

constexpr const char* registerFile = "registro.txt";

constexpr const char* title = "\n\t\t\tPrograma que visualiza los datos del archivo registro"
                              "\n\t\t\t----------------------------------------------------\n";
#define LIST_RULE                                                                                                      \
    "\n\t---------------------------------------------------------------------------------------------------\n"
constexpr const char* listHeader = "\n\tNombres\t\tApellidos\tEdad\tCiudad\t\tGénero\t\tProfesión\tAfición" LIST_RULE;
constexpr const char* listRule = LIST_RULE;

void showRegister(const RegisterRecord& r)
{
    std::cout << "\t" << r.nombres << "\t" << r.apellidos << "\t" << r.edad << "\t" << r.ciudad << "     \t" << r.genero
              << "\t" << r.profesion << " \t" << r.aficion << std::endl;
}

} // namespace

bool readRegister(std::istream& entra, RegisterRecord& r)
{
    // The first field that fails stops the rest of the chain. Words end at a blank, so a city "San
    // Juan" would put "Juan" in genero and leave the last word for the next record.
    return static_cast<bool>(entra >> r.nombres >> r.apellidos >> r.edad >> r.ciudad >> r.genero >> r.profesion >>
                             r.aficion);
}

void viewRegisterRecords()
{
    RegisterRecord registro;
    // Both lambdas hold registro by reference: the printer shows whatever the reader filled last.
    file_listing::listRecords(
        registerFile, listHeader, [&registro](std::istream& entra) { return readRegister(entra, registro); },
        [&registro] { showRegister(registro); }, 200, listRule);
    std::cout << std::endl;
}

int runRegisterViewer()
{
    return runCycle(file_listing::repeatQuestion, {.closing = "\n\n"}, [] {
        std::cout << title << std::endl << std::endl;
        viewRegisterRecords();
    });
}
