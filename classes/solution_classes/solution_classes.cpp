/*
 * Reads the data of one solution, lets the user choose molar or normal concentration, and prints
 * the basic block followed by the block of the chosen kind. One template handles both kinds, fed
 * by a table of texts and by the values already read. The result goes through a base-class
 * reference, so the virtual call selects the formula.
 */
#include "solution_classes.hpp"

#include "class_frame.hpp"
#include "console.hpp"
#include "molaridad.hpp"
#include "normalidad.hpp"

#include <iostream>
#include <string>

using namespace class_frame;

namespace {

void showOptionBox()
{
    std::cout << "\n\t|--------------------------------------|"
                 "\n\t|  DIGITE NÚMERO DE OPCIÓN A PROCESAR  |"
                 "\n\t|--------------------------------------|"
                 "\n\t|  1. Concentración molar M            |"
                 "\n\t|  2. Concentración normal N           |"
                 "\n\t|--------------------------------------|";
}

// The texts of one kind of concentration.
struct Textos {
    const char* prompt;
    const char* error;
    const char* result;
};

constexpr Textos molar = {
    "\n\n\tDigite el número de moles del soluto: ",
    "\n\tError. Digite el número de moles del soluto: ",
    "\n\tConcentración molar (M = mol/L): ",
};

constexpr Textos normal = {
    "\n\n\tDigite el número de equivalentes gramo del soluto: ",
    "\n\tError. Digite el número de equivalentes gramo del soluto: ",
    "\n\tConcentración normal (N = eqg/L): ",
};

// Asks the amount of solute and shows the object of kind `Clase` with its
// concentration.
template <class Clase>
void showKind(const Textos& textos, const std::string& no, const std::string& fo, float li)
{
    std::cout << hyphenLine(64);
    const float cantidad = readPositive<float>(textos.prompt, textos.error);
    Clase objeto;
    // Hides the two-argument setData of the base; the amount goes before the litres, and both are
    // floats, so the compiler would not notice a swap.
    objeto.setData(no, fo, cantidad, li);
    objeto.showData();
    // Dispatches on the real type of the object: 2 moles in 0.5 litres print 4.
    std::cout << textos.result << concentrationOf(objeto) << hyphenLine(65);
}

} // namespace

void showTitle()
{
    showTitleLines("\n\tPrograma que determina la concentración de soluciones aplicando polimorfismo", 76);
}

float concentrationOf(const Solucion& sol)
{
    // The reference matters: a parameter taken by value would be sliced to a plain Solucion, and
    // the result would be 0 for every kind.
    return sol.concentration();
}

void processSolution()
{
    std::cout << "\n\tDatos del objeto de la clase solución " << std::endl << hyphenLine(38);
    const std::string no = readText("\n\tDigite el nombre de la solución: ");
    const std::string fo = readText("\n\tIngrese la fórmula química: ");
    const float li =
        readPositive<float>("\n\tDigite los litros de solución: ", "\n\tError. Digite los litros de solución: ");
    std::cout << std::endl;
    showOptionBox();
    const int op =
        readInRange("\n\tDigite el número de la opción: ", 1, 2, "\n\tError. Digite el número de la opción: ");
    showTitle();
    Solucion Sol;
    Sol.setData(no, fo);
    Sol.showData();
    // readInRange lets only 1 or 2 through, so the else branch means option 2.
    if (op == 1) {
        showKind<Molaridad>(molar, no, fo, li);
    } else {
        showKind<Normalidad>(normal, no, fo, li);
    }
}

int runSolutionClasses()
{
    return runTitledCycle(showTitle, processSolution, "\n\tDesea procesar otra solución S o N: ");
}
