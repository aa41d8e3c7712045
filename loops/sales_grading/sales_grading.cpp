#include "sales_grading.hpp"

#include "cycle.hpp"
#include "loop_frame.hpp"

#include <iostream>

using namespace loop_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que clasifica las ventas mensuales!\n"
                               "\n\t----------------------------------------------\n";

void readSales(int can, Ventas& ventas)
{
    for (int i = 1; i <= can; ++i) {
        std::cout << "\n\tIngrese la venta " << i << "\t";
        // readUntil prints nothing before the first attempt, so the prompt above comes first; the
        // lambda repeats it with the same sale number after a refusal.
        const int val = readUntil<int>(isPositive, [i] { std::cout << "\n\tError. Ingrese la venta " << i << "\t"; });
        addSale(ventas, val);
    }
}

void printResults(int can, const Ventas& ventas)
{
    std::cout << std::endl
              << std::endl
              << "\n\tResultado de las ventas mensuales"
              << "\n\t---------------------------------" << std::endl
              << std::endl;
    std::cout << "\n\tNúmero de ventas mensuales:\t\t\t" << can << std::endl;
    std::cout << "\n\tNúmero de ventas menores de 50 millones:\t" << ventas.menores << std::endl;
    std::cout << "\n\tNúmero de ventas entre 50 y 120 millones:\t" << ventas.medias << std::endl;
    std::cout << "\n\tNúmero de ventas mayores de 120 millones:\t" << ventas.mayores << std::endl;
    std::cout << "\n\tTotal ventas mensuales realizadas:\t\t" << ventas.total << std::endl;
    std::cout << "\n\tPromedio de ventas mensuales:\t\t\t" << averageSale(ventas, can) << std::endl;
    std::cout << std::endl << std::endl;
}

} // namespace

void addSale(Ventas& ventas, int val)
{
    // Both limits belong to the middle class: 49999999 counts in `menores`, 50000000 and 120000000
    // in `medias`, 120000001 in `mayores`.
    if (val < 50000000) {
        ++ventas.menores;
    } else if (val <= 120000000) {
        ++ventas.medias;
    } else {
        ++ventas.mayores;
    }
    ventas.total = ventas.total + val;
}

float averageSale(const Ventas& ventas, int can)
{
    // Needs a nonzero `can`. A float has 24 significant bits, so a total such as 16777217 is
    // rounded to 16777216 before the division.
    return static_cast<float>(ventas.total) / static_cast<float>(can);
}

int runSalesGrading()
{
    constexpr Cycle cycle{.waitAfter = 500, .closing = "\n\n\t"};
    return runCycle("\n\tDesea procesar otras ventas mensuales: S o  N\t", cycle, [] {
        printOpening(titulo);
        Ventas ventas;
        waitMs(500);
        std::cout << std::endl;
        const int can = readValidated<int>("\n\tDigite la cantidad de ventas realizadas mensualmente:  ", isPositive,
                                           "\n\tError. Digite la cantidad de ventas realizadas mensualmente:  ", 0);
        std::cout << "\n\n";
        readSales(can, ventas);
        printResults(can, ventas);
    });
}
