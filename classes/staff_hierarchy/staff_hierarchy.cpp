/*
 * Runs the staff dialogue: each pass reads the common data, shows the menu, and builds the chosen
 * object from that data plus whatever its own kind asks for. The object is shown through an
 * Empleado pointer, so the virtual showData picks the version of its real class. The four pointer
 * slots belong to the cycle and are filled only while an object is being shown. Option 5 ends the
 * cycle from inside a pass.
 */
#include "staff_hierarchy.hpp"

#include "categoria.hpp"
#include "class_frame.hpp"
#include "console.hpp"
#include "cycle.hpp"
#include "empleado.hpp"
#include "profesor.hpp"
#include "vendedor.hpp"

#include <iostream>
#include <memory>
#include <string>

using namespace class_frame;

namespace {

// The data every kind of object starts from.
struct DatosComunes {
    int ni = 0;
    std::string no;
    std::string ge;
    int ed = 0;
    int cel = 0;
    std::string pro;
};

// The teacher's own data, asked by options 3 and 4.
struct DatosProfesor {
    std::string ca;
    std::string ma;
    double su = 0;
};

void showTitle()
{
    std::cout << "\n\tPrograma que maneja concepto de herencia múltiple y polimorfismo" << hyphenLine(64) << std::endl;
}

DatosComunes readCommonData()
{
    DatosComunes d;
    d.ni = readNit();
    d.no = readText("\n\tDigite el nombre:\t");
    d.ge = readGender();
    d.ed = readInRange("\n\tEscriba la edad:\t", 18, 120, "\n\tError. Escriba la edad:\t");
    // The bounds admit exactly the five-digit numbers whose first digit is not 0, which fit an
    // int.
    d.cel = readInRange("\n\tIngrese cinco últimos dígitos del celular: ", 10000, 99999,
                        "\n\tError. Ingrese cinco últimos dígitos del celular: ");
    d.pro = readText("\n\tDigite la profesión: ");
    return d;
}

void showMenu()
{
    std::cout << "\n\t|------------------------------------|"
                 "\n\t| ** Seleccione el objeto a crear ** |"
                 "\n\t|------------------------------------|"
                 "\n\t|  1. Objeto empleado                |"
                 "\n\t|  2. Objeto vendedor                |"
                 "\n\t|  3. Objeto profesor                |"
                 "\n\t|  4. Objeto Categoría               |"
                 "\n\t|  5. Terminar o salir               |"
                 "\n\t|------------------------------------|";
}

int readOption()
{
    return readInRange("\n\tDigite número de la opción 1 - 5: ", 1, 5, "\n\tError. Digite número de la opción 1 - 5: ");
}

DatosProfesor readTeacherData()
{
    DatosProfesor p;
    p.ca = readText("\n\tDigite cargo del profesor: ");
    p.ma = readText("\n\tIngrese la materia: ");
    p.su = readPositive<double>("\n\tDigite el sueldo: ", "\n\tError. Digite el sueldo: ");
    return p;
}

// Shows the object through its slot, as an `Empleado`. The object is owned
// as its own class, so it is destroyed as that class when this returns.
template <class Clase>
void showThroughSlot(Empleado*& slot, std::unique_ptr<Clase> objeto)
{
    // The slot only borrows the pointer; the unique_ptr parameter stays the owner until the call
    // ends.
    slot = objeto.get();
    slot->showData();
    // Emptied before the object is destroyed, so no slot is left pointing at a dead object between
    // passes.
    slot = nullptr;
}

void createEmployee(Empleado* per[], const DatosComunes& d)
{
    showThroughSlot(per[0], std::make_unique<Empleado>(d.ni, d.no, d.ge, d.ed, d.cel, d.pro));
}

void createSeller(Empleado* per[], const DatosComunes& d)
{
    clearScreen();
    const double ba = readPositive<double>("\n\tDigite el salario básico: ", "\n\tError. Digite el salario básico: ");
    const double ve = readPositive<double>("\n\tIngrese las ventas: ", "\n\tError. Ingrese las ventas: ");
    // Bonus and income are worked out here and handed to the constructor as finished values. A
    // basic salary of 1000000 with sales of 2000000 gives a bonus of 60000 and an income of
    // 1060000.
    const double bo = sellerBonus(ve);
    const double in = ba + bo;
    showThroughSlot(per[1], std::make_unique<Vendedor>(d.ni, d.no, d.ge, d.ed, d.cel, d.pro, ba, ve, bo, in));
}

void createTeacher(Empleado* per[], const DatosComunes& d)
{
    clearScreen();
    const DatosProfesor p = readTeacherData();
    showThroughSlot(per[2], std::make_unique<Profesor>(d.ni, d.no, d.ge, d.ed, d.cel, d.pro, p.ca, p.ma, p.su));
}

void createCategory(Empleado* per[], const DatosComunes& d)
{
    clearScreen();
    const DatosProfesor p = readTeacherData();
    const std::string niv = readText("\n\tDigite el nivel: ");
    // Zero years is a valid answer here, so the rule is v >= 0 and not the strictly positive one
    // used for money. The final 0 means no wait after the error text.
    const int ant = readValidated<int>(
        "\n\tIngrese la antiguedad en años: ", [](int v) { return v >= 0; },
        "\n\tError. Ingrese la antiguedad en años: ", 0);
    showThroughSlot(per[3],
                    std::make_unique<Categoria>(d.ni, d.no, d.ge, d.ed, d.cel, d.pro, p.ca, p.ma, p.su, niv, ant));
}

void createObject(int opc, Empleado* per[], const DatosComunes& d)
{
    switch (opc) {
    case 1: createEmployee(per, d); break;
    case 2: createSeller(per, d); break;
    case 3: createTeacher(per, d); break;
    // Stands for option 4: readOption limits the range to 1 to 5, and the caller deals with 5
    // before coming here.
    default: createCategory(per, d); break;
    }
}

void sayFarewell()
{
    clearScreen();
    std::cout << "\n\t¡Fin del programa, hasta pronto!" << std::endl;
    waitMs(1000);
}

} // namespace

double sellerBonus(double ventas)
{
    // The rate applies to the whole amount, not just to the part above the limit: sales of
    // 10000000 earn 500000, while sales just below that earn a little under 300000.
    return ventas < 10000000.0 ? ventas * 0.03 : ventas * 0.05;
}

int runStaffHierarchy()
{
    openConsole();
    // Declared outside the pass and captured by reference, so the same slots, all null at the
    // start, serve every pass.
    Empleado* per[4] = {};
    // The pass clears the window itself, so the cycle must not do it as well. The waits keep their
    // defaults: none after the question, 200 ms after its error text.
    constexpr Cycle cycle{.clearEachPass = false, .closing = "\n\n"};
    return runCycle("\n\tDesea procesar otro registro: S o N\t", cycle, [&per] {
        clearScreen();
        showTitle();
        const DatosComunes comunes = readCommonData();
        showMenu();
        const int opc = readOption();
        if (opc == 5) {
            sayFarewell();
            // False makes runCycle return at once, skipping the question, the closing text and the
            // pause; the farewell has already been shown.
            return false;
        }
        createObject(opc, per, comunes);
        return true;
    });
}
