/*
 * Each pass reads a height, fills two parallel arrays with the heights from there down to 1 m and
 * their fall times, then prints them as a paced table. The arrays live outside the pass and start
 * uninitialised, and a pass refreshes only elements 1 to alt. So computeTimes must run before
 * printTable, with the same alt.
 */
#include "free_fall.hpp"

#include "array_frame.hpp"

#include <cmath>
#include <iomanip>

using namespace array_frame;

namespace {

void printTable(int alt, const int altura[], const float tiem[])
{
    std::cout << "\n\tImprimir altura y tiempo de caída libre";
    printRule(39);
    std::cout << std::endl;
    std::cout << "\n\tAltura(m)\t\t"
              << "Tiempo de caída(s)";
    std::cout << "\n\t---------\t\t"
              << "------------------";
    for (int k = alt; k >= 1; --k) {
        std::cout << "\n\t  " << altura[k] << "\t\t\t" << std::fixed << std::setprecision(4) << tiem[k];
        waitMs(500);
    }
}

} // namespace

bool heightFits(int alt)
{
    // The height is also the index, so 49 is the last one accepted and 50 would lie past the end.
    return alt > 0 && alt < tamano;
}

float fallTime(int k)
{
    // From t = sqrt(2h / g): 10 m gives sqrt(20 / 9.8), about 1.4286 s.
    return static_cast<float>(std::sqrt(static_cast<double>(2 * k) / 9.8));
}

void computeTimes(int alt, int altura[], float tiem[])
{
    for (int k = alt; k >= 1; --k) {
        altura[k] = k;
        tiem[k] = fallTime(k);
    }
}

int runFreeFall()
{
    int altura[tamano];
    float tiem[tamano];
    return runCycle("\n\tDesea realizar otro cálculo: S o  N\t", arrayCycle(500), [&altura, &tiem] {
        std::cout << std::endl;
        printTitleAndWait("\n\tPrograma que calcula el tiempo de caída libre!", 46, 500);
        const int alt = readValidated<int>("\n\tDigite la altura de caída en (m):\t", heightFits,
                                           "\n\tError. Digite la altura de caída en (m):\t", 0);
        computeTimes(alt, altura, tiem);
        printTable(alt, altura, tiem);
        std::cout << std::endl << std::endl;
    });
}
