/*
 * Asks how many numbers to process, prints the factorial of each as it is typed, and closes with
 * total, extremes and average. The numbers are not stored: each factorial goes straight into one
 * Factoriales record, which the report reads at the end. That record is created inside the pass,
 * so a new group starts from fresh values.
 */
#include "factorial_loop.hpp"

#include "cycle.hpp"
#include "loop_frame.hpp"

#include <cmath>
#include <iostream>

using namespace loop_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que calcula el factorial de n números naturales!"
                               "\n\t---------------------------------------------------------\n";

double readCount()
{
    return readAfterWait<double>("\n\tDigite la cantidad de números a procesar:  ", countFits,
                                 "\n\tError. Digite la cantidad de números a procesar:  ", 500);
}

void processNumbers(double can, Factoriales& est)
{
    std::cout << "\n\tCaptura y procesamiento de datos"
              << "\n\t--------------------------------" << std::endl;
    for (int j = 1; static_cast<double>(j) <= can; ++j) {
        std::cout << "\n\tNúmero: " << j << "\t";
        const int num = readUntil<int>(isPositive, "Error. Digite un número natural: ", 500);
        const double fact = factorial(num);
        std::cout << "\tFactorial\t" << fact << std::endl;
        waitMs(500);
        addFactorial(est, fact);
        waitMs(500);
    }
}

void printReport(double can, const Factoriales& est)
{
    // The count is at least 1 after readCount, so the division is defined; an infinite total gives
    // an infinite average.
    const double promedio = est.total / can;
    std::cout << "\n\tReporte de los cálculos estadísticos"
              << "\n\t------------------------------------"
              << "\n\tCantidad de números procesados:\t" << can << "\n\tTotal factoriales:\t\t" << est.total
              << "\n\tMenor factorial:\t\t" << est.menor << "\n\tMayor factorial:\t\t" << est.mayor
              << "\n\tPromedio de factoriales:\t" << promedio;
}

} // namespace

bool countFits(double can)
{
    // The floor test refuses fractions: 2.5 becomes 2 and differs. The count remains a double, and
    // whole values this small are exact in it.
    return can > 0 && can <= 50 && std::floor(can) == can;
}

double factorial(int num)
{
    double fact = 1.0;
    // For 4 the product goes 1, 2, 6, 24. Without the infinity test, a num in the billions would
    // keep looping long after the result stopped changing.
    for (int k = 1; k <= num && !std::isinf(fact); ++k) {
        fact = static_cast<double>(k) * fact;
    }
    return fact;
}

void addFactorial(Factoriales& est, double fact)
{
    est.total = est.total + fact;
    // The first finite factorial replaces both starting values, being below infinity and at least
    // 1.
    keepExtremes(fact, est.menor, est.mayor);
}

int runFactorialLoop()
{
    constexpr Cycle cycle{.waitAfter = 200, .closing = "\n\n\t"};
    return runCycle("\n\tDesea procesar otro grupo de números: S o  N\t", cycle, [] {
        printOpening(titulo);
        Factoriales est;
        const double can = readCount();
        processNumbers(can, est);
        printReport(can, est);
    });
}
