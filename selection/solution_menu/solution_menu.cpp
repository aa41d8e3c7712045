/*
 * Calculates four measures of the concentration of a solution, chosen from a menu. Each pass reads
 * the option, asks for the solution's name and lets runChosen start the calculation. Mole fraction
 * has a dialogue of its own because it prints two results; the other three are plain quotients and
 * share quotientOption, which takes its texts from a constant record.
 */
#include "solution_menu.hpp"

#include "selection_frame.hpp"

using namespace selection_frame;

namespace {

constexpr const char* menu = "\n\t|-----------------------------------------|"
                             "\n\t|  * Composición química de soluciones *  |"
                             "\n\t|-----------------------------------------|"
                             "\n\t|  1. Fracción molar X                    |"
                             "\n\t|  2. Molalidad m                         |"
                             "\n\t|  3. Molaridad M                         |"
                             "\n\t|  4. Normalidad N                        |"
                             "\n\t|  5. Salida                              |"
                             "\n\t|-----------------------------------------|";

// Serves as the whole rule for the quotients and as half of the mole fraction's. It also keeps
// zero out of the divisors.
bool bothPositive(float first, float second)
{
    return first > 0 && second > 0;
}

void moleFraction()
{
    printSubtitle("\n\tCálculo de la fracción molar X", 30, 1);
    float nsu = 0;
    float nsv = 0;
    readPairAfterWait<float>(
        "\n\tDigite moles de soluto y de solvente:  ",
        [](float soluto, float solvente) { return bothPositive(soluto, solvente) && soluto < solvente; },
        "\n\tError. Digite moles de soluto y de solvente:  ", nsu, nsv);
    printLine("\n\tMoles de soluto:\t\t", nsu);
    printLine("\n\tMoles de solvente:\t\t", nsv);
    // Each part over the total: 1 mole of solute in 3 of solvent gives 0.25 here and 0.75 on the
    // next line, and the two add up to 1 apart from rounding.
    printLine("\n\tFracción molar del soluto:\t", nsu / (nsu + nsv));
    printLine("\n\tFracción molar del solvente:\t", nsv / (nsu + nsv));
}

// Molality, molarity and normality: two quantities above 0 and their
// quotient.
struct Cociente {
    // The record holds only texts, in the order in which the fields are initialised below; the
    // arithmetic is the same for all three options.
    const char* subtitle;
    int hyphens;
    const char* prompt;
    const char* error;
    const char* firstLabel;
    const char* secondLabel;
    const char* resultLabel;
};

// The prompt must name the dividend first and the divisor second, since quotientOption divides in
// typing order. The same holds for the two records that follow.
constexpr Cociente molalidad = {"\n\tCálculo de la Molalidad m",
                                25,
                                "\n\tDigite moles de soluto y Kg de solvente:  ",
                                "\n\tError. Digite moles de soluto y Kg de solvente:  ",
                                "\n\tMoles de soluto:\t\t",
                                "\n\tKg de solvente:\t\t\t",
                                "\n\tMolalidad de la solucion:\t"};
constexpr Cociente molaridad = {"\n\tCálculo de la Molaridad M",
                                25,
                                "\n\tDigite moles de soluto y Litros de solución:  ",
                                "\n\tError. Digite moles de soluto y Litros de solución:  ",
                                "\n\tMoles de soluto:\t\t",
                                "\n\tLitros de solución:\t\t",
                                "\n\tMolaridad de la solucion:\t"};
constexpr Cociente normalidad = {"\n\tCálculo de la Normalidad N",
                                 26,
                                 "\n\tDigite equivalentes gramo de soluto y Litros de solución:  ",
                                 "\n\tError. Digite equivalentes gramo de soluto y Litros de solución:  ",
                                 "\n\tEquivalente gramo de soluto:\t",
                                 "\n\tLitros de solución:\t\t",
                                 "\n\tNormalidad de la solucion:\t"};

void quotientOption(const Cociente& option)
{
    printSubtitle(option.subtitle, option.hyphens, 1);
    float first = 0;
    float second = 0;
    // The rule sees both numbers at once, so an error in either one makes the user type the pair
    // again.
    readPairAfterWait<float>(option.prompt, bothPositive, option.error, first, second);
    printLine(option.firstLabel, first);
    printLine(option.secondLabel, second);
    // The second value has passed bothPositive and cannot be zero: 2 moles in 4 Kg give 0.5.
    printLine(option.resultLabel, first / second);
}

// Asked for every option but the exit, valid or not.
void readSolutionName()
{
    std::cout << "\n\tDigite nombre de la solución:  ";
    const std::string sol = readWord();
    std::cout << "\n\tDatos de la solución:  " << sol;
    printRule(41);
    std::cout << "\n";
}

// One pass of the menu; false for the exit option.
bool runOption()
{
    std::cout << "\n\tPrograma que calcula la concentración de soluciones!";
    printRule(52);
    std::cout << "\n";
    const int op = readMenuOption(menu, "\n\tDigite el número de la opción a procesar:  ");
    // The exit is tested before the name is asked for, and false ends the cycle without the repeat
    // question.
    if (op == 5) {
        return false;
    }
    readSolutionName();
    // List positions are the option numbers 1 to 4, in menu order. A number outside them gets the
    // invalid-option text from runChosen, and the pass still returns true, so the repeat question
    // follows.
    runChosen(op, {moleFraction, [] { quotientOption(molalidad); }, [] { quotientOption(molaridad); },
                   [] { quotientOption(normalidad); }});
    std::cout << std::endl;
    return true;
}

} // namespace

int runSolutionMenu()
{
    return runCycle("\n\tDesea realizar otro cálculo: S o  N:  ", menuCycle(500), runOption);
}
