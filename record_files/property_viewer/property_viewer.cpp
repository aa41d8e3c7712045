#include "property_viewer.hpp"

#include "../file_listing.hpp"
#include "console.hpp"
#include "cycle.hpp"

#include <iomanip>
#include <iostream>

namespace {

constexpr const char* propertyFile = "propiedad.txt";

constexpr const char* title = "\n\t\t\tPrograma que visualiza los datos del archivo propiedad"
                              "\n\t\t\t------------------------------------------------------\n";
constexpr const char* listHeader =
    "\n\tSímbolo\tNombre  \tNúmero \t Masa  \tDensidad\tElectronegatividad\tEstado "
    "\n\t       \t        \tAtómico\tAtómica\t a 20°C \t                  \tNatural"
    "\n\t------------------------------------------------------------------------------------------\n";
// Each row already ends its own line, so this rule starts without a line end.
constexpr const char* listClosing =
    "\t------------------------------------------------------------------------------------------\n";

// Fixed notation stays on standard output for the rest of the run.
void showProperty(const PropertyRecord& p)
{
    // Precision persists on the stream, so it is set again after the whole-number column: 8 and
    // 15.999 print as "8" and "16.00".
    std::cout << "\t  " << p.simbolo << " \t" << p.nombre << "     \t" << std::fixed << std::setprecision(0) << p.nuato
              << "\t" << std::fixed << std::setprecision(2) << p.mato << "\t" << p.densidad << "\t\t" << p.electro
              << "\t\t\t" << p.estado << std::endl;
}

} // namespace

bool readProperty(std::istream& aren, PropertyRecord& p)
{
    // Blanks separate the fields, so a two-word name makes the number after it fail. Fields read
    // before a failure keep their new values.
    return static_cast<bool>(aren >> p.simbolo >> p.nombre >> p.nuato >> p.mato >> p.densidad >> p.electro >> p.estado);
}

void viewPropertyRecords()
{
    PropertyRecord propiedad;
    file_listing::listRecords(
        propertyFile, listHeader, [&propiedad](std::istream& aren) { return readProperty(aren, propiedad); },
        [&propiedad] { showProperty(propiedad); }, 200, listClosing);
    std::cout << std::endl;
}

int runPropertyViewer()
{
    return runCycle(file_listing::repeatQuestion, {.closing = "\n\n"}, [] {
        std::cout << title << std::endl << std::endl;
        viewPropertyRecords();
    });
}
