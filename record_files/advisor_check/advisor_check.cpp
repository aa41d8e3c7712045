/*
 * Lists the records of a text file and then looks up one code typed by the user. Listing and
 * search share the global buffer asesor: readAdvisor overwrites it with each record, while
 * listAdvisor and showAdvisor print whatever it holds, so they belong right after a successful
 * read. findAdvisor stops at the matching record, which leaves it in the buffer for showAdvisor.
 */
#include "advisor_check.hpp"

#include "../file_listing.hpp"
#include "console.hpp"
#include "cycle.hpp"

#include <iostream>

AdvisorRecord asesor;

namespace {

constexpr const char* advisorFile = "asesoria.txt";

constexpr const char* title = "\n\t\t\tPrograma que verifica un asesor contra el archivo asesoría"
                              "\n\t\t\t----------------------------------------------------------\n";
constexpr const char* listHeader =
    "\n\tCódigo\tNombres\t\tApellidos\t\tCiudad  \tEdad\tGénero\t\tConsulta"
    "\n\t-----------------------------------------------------------------------------------------------------\n";
constexpr const char* listClosing =
    "\t-----------------------------------------------------------------------------------------------------";
constexpr const char* blockRule = "\n\t------------------------------";

void printTitle()
{
    std::cout << title << std::endl;
}

void listAdvisor()
{
    const AdvisorRecord& a = asesor;
    std::cout << "\t" << a.codigo << "\t" << a.nombres << "\t" << a.apellidos << "      \t" << a.ciudad << "    \t"
              << a.edad << "  \t" << a.genero << "   \t" << a.consulta << std::endl;
}

void showAdvisor()
{
    const AdvisorRecord& a = asesor;
    std::cout << blockRule << "\n\t       DATOS DEL ASESOR       ";
    std::cout << "\n\tCódigo: " << a.codigo;
    waitMs(200);
    std::cout << "\n\tNombres: " << a.nombres;
    waitMs(200);
    std::cout << "\n\tApellidos: " << a.apellidos;
    waitMs(200);
    std::cout << "\n\tCiudad: " << a.ciudad;
    waitMs(200);
    std::cout << "\n\tEdad: " << a.edad;
    waitMs(200);
    std::cout << "\n\tGénero: " << a.genero;
    waitMs(200);
    std::cout << "\n\tConsulta: " << a.consulta;
    std::cout << blockRule;
    waitMs(200);
}

// Reads records until one has the code `cod`, which is then in `asesor`;
// a record cut by a read error of `file` does not count.
bool findAdvisor(std::istream& aren, const data_file::ReadBuffer& file, int cod)
{
    while (readAdvisor(aren) && !file.failed()) {
        // If several records share the code, the first one in the file is the one found.
        if (asesor.codigo == cod) {
            return true;
        }
    }
    return false;
}

} // namespace

bool readAdvisor(std::istream& aren)
{
    AdvisorRecord& a = asesor;
    // Fields are split at whitespace, so each text field is a single word. A city written as two
    // words, such as Santa Marta, leaves Marta for edad; the number does not read, the stream
    // stays failed and the search ends at that record.
    return static_cast<bool>(aren >> a.codigo >> a.nombres >> a.apellidos >> a.ciudad >> a.edad >> a.genero >>
                             a.consulta);
}

void viewAdvisorRecords()
{
    file_listing::listRecords(advisorFile, listHeader, readAdvisor, listAdvisor, 400, listClosing);
}

void verifyAdvisor()
{
    data_file::ReadBuffer file;
    const bool opened = file.open(advisorFile);
    // The rule accepts four-digit codes only, so a record with a code below 1000 or above 9999 can
    // be listed but not verified.
    const int cod = readValidated<int>(
        "\n\tIngrese el código del asesor a verificar: ", [](int v) { return v >= 1000 && v <= 9999; },
        "\n\tError. Ingrese el código del asesor a verificar: ", 0);
    // A file that did not open before the question gets a second attempt once the code has been
    // typed.
    if (!opened) {
        file.open(advisorFile);
    }
    std::istream aren(&file);
    if (findAdvisor(aren, file, cod)) {
        showAdvisor();
        file.close();
        return;
    }
    file.close();
    // A file that cannot be read is not one without the code.
    if (file.failed()) {
        file_listing::reportUnreadable(advisorFile);
        return;
    }
    // Reached only when the records ran out without a match and no read error was reported.
    std::cout << "\n\tEl asesor de código: " << cod << " no se encuentra en el archivo asesoría";
    waitMs(300);
}

int runAdvisorCheck()
{
    return runCycle(file_listing::repeatQuestion, {.closing = "\n\t"}, [] {
        printTitle();
        viewAdvisorRecords();
        std::cout << "\n\t";
        pauseForKey();
        clearScreen();
        printTitle();
        verifyAdvisor();
    });
}
