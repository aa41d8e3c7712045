/*
 * Each pass fills a set of parallel arrays with random numbers and their powers, roots and
 * logarithms, then prints one row per number. The derived values are computed as each number is
 * drawn, so the table only reads what drawNumbers has stored. A single Vectores object serves the
 * whole run and is fully overwritten in each pass.
 */
#include "vector_math.hpp"

#include "array_frame.hpp"

#include <cmath>
#include <cstdlib>
#include <iomanip>

using namespace array_frame;

namespace {

void printTable(const Vectores& v)
{
    std::cout << std::endl << "\n\tImprimir los elementos  de los vectores";
    printRule(39);
    std::cout << std::endl << std::endl;
    std::cout << "\n\tNúmero "
              << "Cuadrado "
              << " Cubo  "
              << "Raíz cuadrada "
              << "Raíz cúbica "
              << "Log. dec. "
              << "log. nat.";
    std::cout << "\n\t------ "
              << "-------- "
              << "------ "
              << "------------- "
              << "----------- "
              << "--------- "
              << "---------";
    for (int i = 0; i < cantidad; ++i) {
        printRow(v, i);
        waitMs(500);
    }
}

} // namespace

void computeElement(Vectores& v, int i)
{
    // Converted once to double for the functions below. The number must be 1 or more for the
    // logarithms to be finite and not negative. For 4 the results are 16, 64, 2.0000, 1.5874,
    // 0.6021 and 1.3863.
    const double x = v.vec[i];
    v.cua[i] = static_cast<int>(std::pow(x, 2));
    // The largest number drawn, 50, has the cube 125000, well within an int.
    v.cubo[i] = static_cast<int>(std::pow(x, 3));
    v.racu[i] = static_cast<float>(std::sqrt(x));
    v.racb[i] = static_cast<float>(std::cbrt(x));
    v.lode[i] = static_cast<float>(std::log10(x));
    v.lona[i] = static_cast<float>(std::log(x));
}

void drawNumbers(Vectores& v)
{
    for (int i = 0; i < cantidad; ++i) {
        v.vec[i] = std::rand() % 50 + 1;
        // Must follow the assignment above, because computeElement reads vec[i] back from the
        // structure.
        computeElement(v, i);
    }
}

void printRow(const Vectores& v, int i)
{
    // Fixed four decimals from the square on; the format stays for the run.
    std::cout << "\n\t" << v.vec[i] << "\t" << std::fixed << std::setprecision(4) << v.cua[i] << "\t" << v.cubo[i]
              << "\t" << v.racu[i] << "\t\t" << v.racb[i] << "\t " << v.lode[i] << "\t   " << v.lona[i];
}

int runVectorMath()
{
    Vectores v;
    return runCycle("\n\tDesea procesar otro grupo de números: S o  N\t", arrayCycle(500), [&v] {
        std::cout << std::endl;
        printTitleAndWait("\n\n\tPrograma que calcula funciones matemáticas de un vector!\n", 56, 500);
        waitMs(500);
        seedRandom();
        std::cout << std::endl;
        drawNumbers(v);
        printTable(v);
        std::cout << std::endl << std::endl;
    });
}
