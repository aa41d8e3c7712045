/*
 * Each pass draws a column of random speeds, derives a stopping distance for each, and prints the
 * table followed by the least, greatest and average speed. drawSpeeds fills both arrays and the
 * statistics in one loop, so it must run before either print function. The arrays are reused and
 * fully overwritten in each pass, while the statistics are built anew.
 */
#include "stopping_distance.hpp"

#include <cmath>
#include <cstdlib>
#include <iomanip>

using namespace array_frame;

namespace {

void printTable(const int velo[], const float dide[])
{
    std::cout << std::endl << "\n\tImprimir velocidad y distancia de detención";
    printRule(43);
    std::cout << std::endl;
    std::cout << "\n\tVelocidad (Km/h)\t"
              << "Distancia detención (m)";
    std::cout << "\n\t----------------\t"
              << "-----------------------";
    for (int i = 0; i < cantidad; ++i) {
        // The fixed format with four decimals stays set on std::cout after the table; the
        // whole-number speeds are not affected by it.
        std::cout << "\n\t       " << velo[i] << "\t\t\t" << std::fixed << std::setprecision(4) << dide[i];
        waitMs(500);
    }
}

void printStatistics(const Estadistica& est)
{
    std::cout << std::endl << std::endl << "\n\tEstadísticas de la velocidad del móvil";
    printRule(38);
    printPaced("\n\tMenor velocidad en Km/h\t\t", est.menor, 500);
    printPaced("\n\tMayor velocidad en Km/h\t\t", est.mayor, 500);
    printPaced("\n\tPromedio velocidad en Km/h\t", averageOf(est, cantidad), 500);
}

} // namespace

float stoppingDistance(int velocidad)
{
    // 50 km/h gives 2500 / 170, about 14.7059 m.
    return static_cast<float>(std::pow(static_cast<double>(velocidad), 2) / 170.0);
}

void drawSpeeds(int velo[], float dide[], Estadistica& est)
{
    for (int i = 0; i < cantidad; ++i) {
        velo[i] = std::rand() % 90 + 10;
        dide[i] = stoppingDistance(velo[i]);
        addValue(est, velo[i]);
    }
}

int runStoppingDistance()
{
    int velo[cantidad];
    float dide[cantidad];
    return runCycle("\n\tDesea realizar otro cálculo: S o  N\t", arrayCycle(500), [&velo, &dide] {
        printTitleAndWait("\n\n\tPrograma que calcula la distancia de detención!", 47, 500);
        // 100 is above and 0 below every speed drawn, so the first speed replaces both extremes.
        // Declared inside the pass, so the sum restarts at 0.
        Estadistica est{100, 0};
        seedRandom();
        drawSpeeds(velo, dide, est);
        printTable(velo, dide);
        printStatistics(est);
        std::cout << std::endl << std::endl;
    });
}
