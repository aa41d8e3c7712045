#include "register_viewer.hpp"

#include "console.hpp"

#include <fstream>
#include <iostream>

namespace {

constexpr const char* registerFile = "registro.txt";

constexpr const char* title =
    "\n\t\t\tPrograma que visualiza los datos del archivo registro"
    "\n\t\t\t----------------------------------------------------\n";
constexpr const char* listRule =
    "\n\t---------------------------------------------------------------------------------------------------\n";

void showRegister(const RegisterRecord& r)
{
    std::cout << "\t" << r.nombres << "\t" << r.apellidos << "\t" << r.edad << "\t" << r.ciudad << "     \t"
              << r.genero << "\t" << r.profesion << " \t" << r.aficion << std::endl;
}

} // namespace

bool readRegister(std::istream& entra, RegisterRecord& r)
{
    return static_cast<bool>(entra >> r.nombres >> r.apellidos >> r.edad >> r.ciudad >> r.genero >> r.profesion >>
                             r.aficion);
}

void viewRegisterRecords()
{
    std::ifstream entra(registerFile);
    if (!entra.is_open()) {
        entra.open(registerFile);
    }
    std::cout << "\n\tNombres\t\tApellidos\tEdad\tCiudad\t\tGénero\t\tProfesión\tAfición" << listRule;
    RegisterRecord registro;
    while (readRegister(entra, registro)) {
        showRegister(registro);
        waitMs(200);
    }
    std::cout << listRule;
    entra.close();
    std::cout << std::endl;
}

int runRegisterViewer()
{
    selectLocale();
    std::string seguir = "S";
    while (keepGoing(seguir)) {
        clearScreen();
        setColours();
        std::cout << title << std::endl << std::endl;
        viewRegisterRecords();
        askRepeat("\n\tDesea procesar nuevamente: S o N\t", 0, 200, seguir);
    }
    std::cout << std::endl << std::endl;
    pauseForKey();
    return 0;
}
