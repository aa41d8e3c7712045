/*
 * Tabulates y for each whole x between two typed ends, in whichever order they were given.
 * readRange passes the ends through orderEnds, and printTable then counts upward, taking each
 * value from equationValue. The x without a value is handled in printTable, so equationValue is
 * not called with it.
 */
#include "equation_table.hpp"

#include "cycle.hpp"
#include "loop_frame.hpp"

#include <iomanip>
#include <iostream>

using namespace loop_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que calcula el valor de y en una ecuación!"
                               "\n\t            y = (5x - 7)^ 2 / (2x – 4)"
                               "\n\t---------------------------------------------------\n";

Rango readRange()
{
    std::cout << "\n\tDigite los dos valores enteros del rango para x:  ";
    const int nu1 = readPlain<int>();
    const int nu2 = readPlain<int>();
    return orderEnds(nu1, nu2);
}

void printTable(const Rango& rango)
{
    std::cout << "\n\tValor x\t\t\t\t"
              << "Valor y"
              << "\n\t-------\t\t\t\t"
              << "-------";
    // Both ends are included, so equal ends give one row.
    for (std::int64_t x = rango.desde; x <= rango.hasta; ++x) {
        std::cout << "\n\t   " << x;
        // At 2 the denominator is 2 * 2 - 4 = 0, so the row shows N.D. and skips both the division
        // and the wait.
        if (x == 2) {
            std::cout << "\t\t\t\t N.D.";
            continue;
        }
        std::cout << "\t\t\t\t " << std::fixed << std::setprecision(2) << equationValue(x);
        waitMs(500);
    }
    std::cout << std::endl << std::endl;
}

} // namespace

Rango orderEnds(int nu1, int nu2)
{
    if (nu1 < nu2) {
        return {nu1, nu2};
    }
    return {nu2, nu1};
}

float equationValue(std::int64_t x)
{
    const std::int64_t base = 5 * x - 7;
    const std::int64_t denominador = 2 * x - 4;
    // For x = 3 this is 8 * 8 = 64, over 2 gives 32. An x near 2^31 has a base near 1.07e10, whose
    // square exceeds 64 bits, hence the conversion before multiplying.
    const double cuadrado = static_cast<double>(base) * static_cast<double>(base);
    return static_cast<float>(cuadrado / static_cast<double>(denominador));
}

int runEquationTable()
{
    constexpr Cycle cycle{.waitAfter = 500, .closing = "\n\n\t"};
    return runCycle("\n\tDesea procesar otro rango: S o  N\t", cycle, [] {
        printOpening(titulo);
        waitMs(500);
        printTable(readRange());
    });
}
