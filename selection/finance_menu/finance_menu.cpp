/*
 * Offers five financial calculations from a menu and repeats until the user leaves. Each pass
 * reads an option, and runChosen starts the matching dialogue, which reads its inputs, echoes them
 * and prints the result. The two interest options share one dialogue and the two rate options
 * another, each given its formula as a function pointer. Rates are typed as decimals and shown as
 * percentages.
 */
#include "finance_menu.hpp"

#include "selection_frame.hpp"

#include <cmath>

using namespace selection_frame;

namespace {

constexpr const char* menu = "\n\t|------------------------------|"
                             "\n\t| *** Cálculos financieros *** |"
                             "\n\t|------------------------------|"
                             "\n\t|  1. Interés simple           |"
                             "\n\t|  2. Interés compuesto        |"
                             "\n\t|  3. Interés nominal          |"
                             "\n\t|  4. Interés real efectivo    |"
                             "\n\t|  5. Utilidad por acción UPA  |"
                             "\n\t|  6. Salida                   |"
                             "\n\t|------------------------------|";

float readPositive(const char* prompt, const char* error = "\n\tError. Digite un valor positivo:  ")
{
    return readAfterWait<float>(prompt, isPositive, error, pausa);
}

// Options 1 and 2: deposit, rate and months, and the value they return.
void interestOption(const char* subtitle, int hyphens, float (*value)(float, float, float))
{
    printSubtitle(subtitle, hyphens, 2);
    const float d = readPositive("\n\tDigite el valor de depósito:  ");
    const float i = readPositive("\n\tDigite la tasa de interés decimal:  ");
    const float n = readPositive("\n\tDigite periodo de tiempo en meses:  ");
    printLine("\n\tValor de depósito:\t", d);
    // Only the display is scaled: 0.05 appears as 5%, while the formula below receives the
    // decimal.
    printLine("\n\tTasa de interés:\t", i * 100, "%");
    printLine("\n\tNúmero de periódos:\t", n);
    printLine("\n\tValor de retorno:\t", value(d, i, n));
}

Capitalizacion readCapitalization()
{
    std::cout << "\n\tDigite la fracción de capitalización al año:  "
              << "\n\t1.Mensual 2.Bimestral 3.Trimestral 4.Cuatrimestral 5.Semestral 6.Anual:";
    waitMs(pausa);
    std::cout << "\n\t";
    int tf = 0;
    // Text that is no number fails readNumber and is asked again like a number out of range. The
    // loop ends only with 1 to 6, which capitalizationOf relies on.
    while (!readNumber(tf) || tf < 1 || tf > 6) {
        std::cout << "\n\tError. Digite un valor entre 1 y 6:  ";
        waitMs(pausa);
    }
    return capitalizationOf(tf);
}

// Options 3 and 4: one rate, the years and the compounding, and the rate
// they give.
struct RateOption {
    const char* subtitle;
    int hyphens;
    const char* ratePrompt;
    const char* rateLabel;
    const char* resultLabel;
    // Takes the decimal rate and the periods per year and returns a percentage, so rateOption
    // prints it without multiplying by 100.
    float (*result)(float, float);
};

constexpr RateOption nominalOption = {"\n\tAplicación de interés nominal",
                                      29,
                                      "\n\tDigite la tasa real efectiva decimal:  ",
                                      "\n\tTasa real efectiva:\t\t",
                                      "\n\tTasa nominal:\t\t\t",
                                      nominalRate};
constexpr RateOption effectiveOption = {"\n\tAplicación de interés real efectivo",
                                        35,
                                        "\n\tDigite la tasa nominal decimal:  ",
                                        "\n\tTasa nominal:\t\t\t",
                                        "\n\tTasa real efectiva:\t\t",
                                        effectiveRate};

void rateOption(const RateOption& option)
{
    printSubtitle(option.subtitle, option.hyphens, 2);
    const float tasa = readPositive(option.ratePrompt);
    const float n = readPositive("\n\tDigite periodo de tiempo en años:  ");
    const Capitalizacion cap = readCapitalization();
    const std::string tipo = cap.tipo;
    printLine(option.rateLabel, tasa * 100, "%");
    printLine("\n\tNúmero de periódos en años:\t", n);
    // The joined label is a temporary string; it lives until the whole call ends, so the pointer
    // from c_str() stays valid while printing.
    printLine(("\n\tFracción al año " + tipo + ":\t").c_str(), cap.m);
    printLine(option.resultLabel, option.result(tasa, cap.m), "%");
}

void earningsOption()
{
    printSubtitle("\n\tUtilidad por acción UPA", 23, 2);
    const float u =
        readPositive("\n\tDigite la utilidad disponible para el accionista:  ", "\n\tError. Digite un valor > 0:  ");
    const float a = readPositive("\n\tDigite el número de acciones:  ", "\n\tError. Digite un valor > 0:  ");
    printLine("\n\tUtilidad disponible accionista:\t", u);
    printLine("\n\tNúmero de acciones:\t\t", a);
    printLine("\n\tUtilidad por acción UPA:\t", u / a);
}

// One pass of the menu; false for the exit option.
bool runOption()
{
    std::cout << std::endl << "\n\n\tPrograma que procesa cálculos financieros!";
    printRule(42);
    std::cout << "\n" << std::endl << std::endl;
    const int op = readMenuOption(menu, "\n\tDigite el número de la opción a procesar:\t");
    // Leaves before any option runs; false tells the cycle to end without the repeat question.
    if (op == 6) {
        return false;
    }
    // The position in the list is the option number, so the order must follow the menu text. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    runChosen(op, {[] { interestOption("\n\tAplicación de interés simple", 28, simpleValue); },
                   [] { interestOption("\n\tAplicación de interés compuesto", 31, compoundValue); },
                   [] { rateOption(nominalOption); }, [] { rateOption(effectiveOption); }, earningsOption});
    std::cout << std::endl << std::endl;
    return true;
}

} // namespace

float widenedPow(float base, float exponent)
{
    // With two float arguments std::pow would pick its single-precision overload; the casts force
    // the double one.
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

float simpleValue(float d, float i, float n)
{
    // Interest grows linearly on the deposit alone: 1000 at 0.02 for 12 periods gives (0.24 + 1) *
    // 1000 = 1240. The rate must refer to the same period that n counts.
    return (i * n + 1) * d;
}

float compoundValue(float d, float i, float n)
{
    // Interest earns interest here: 1000 at 0.02 for 12 periods gives about 1268.24, against 1240
    // for simple interest.
    return widenedPow(1 + i, n) * d;
}

float nominalRate(float r, float m)
{
    // Since m is a float, 1 / m is a true fraction; with integers it would be 0 for any m above 1.
    // An effective 0.12 with m = 12 gives about 11.39.
    return (widenedPow(r + 1, 1 / m) - 1) * m * 100;
}

float effectiveRate(float i, float m)
{
    // The inverse of nominalRate apart from the scaling to percent: a nominal 0.12 with m = 12
    // gives 1.01 to the 12th, about 12.68.
    return (widenedPow(i / m + 1, m) - 1) * 100;
}

Capitalizacion capitalizationOf(int tf)
{
    static constexpr Capitalizacion tabla[] = {{12, "Mensual"},      {6, "Bimestral"}, {4, "Trimestral"},
                                               {3, "Cuatrimestral"}, {2, "Semestral"}, {1, "Anual"}};
    // Choice 1 maps to entry 0 with 12 periods, choice 4 to entry 3 with 3. There is no range
    // check, so tf must already lie between 1 and 6.
    return tabla[tf - 1];
}

int runFinanceMenu()
{
    return runCycle("\n\tDesea realizar otra conversión: S o  N\t", menuCycle(500), runOption);
}
