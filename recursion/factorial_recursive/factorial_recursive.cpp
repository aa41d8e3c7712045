/*
 * Draws ten random numbers, computes their factorials recursively and prints both as a table. The
 * steps share two parallel arrays, so the draw must come before the computation and the
 * computation before the printing.
 */
#include "factorial_recursive.hpp"

#include "recursion_frame.hpp"

#include <cstdlib>
#include <iostream>

using namespace recursion_frame;

namespace factorial_recursive {

int numbers[size];
double factorials[size];

double factorial(int n)
{
    // Each call multiplies n by the factorial of n - 1, so factorial(3) is 3 * 2 * 1 * 1 = 6. The
    // largest number drawn, 100, nests 101 calls and gives about 9.3e157, which fits a double; an
    // int would overflow from 13 on. Above 170 the result would be infinity.
    if (n >= 1) {
        return static_cast<double>(n) * factorial(n - 1);
    }
    return 1;
}

namespace {

void drawNumbers()
{
    for (int i = 0; i < size; ++i) {
        // The remainder runs from 0 to 99, so adding 1 gives 1 to 100, the range the pass
        // announces.
        numbers[i] = std::rand() % 100 + 1;
    }
}

void computeFactorials()
{
    for (int i = 0; i < size; ++i) {
        factorials[i] = factorial(numbers[i]);
    }
}

void printTable()
{
    std::cout << "\n\tDato\t\t"
                 "Número\t\t"
                 "Factorial";
    std::cout << "\n\t----\t\t"
                 "------\t\t"
                 "---------\n";
    for (int i = 0; i < size; ++i) {
        std::cout << "\n\t" << i + 1 << "\t\t" << numbers[i] << "\t\t" << factorials[i];
        waitMs(500);
    }
}

void pass()
{
    seedRandom();
    printTitle("\n\n\n\tPrograma  que calcula el factorial de un número por recursividad", 64);
    std::cout << "\n\n\n\tGenerando números al azar entre 1 y 100";
    drawNumbers();
    lineEnds(2);
    std::cout << "\n\tCálculo del factorial por recursividad...";
    computeFactorials();
    lineEnds(2);
    std::cout << "\n\tImprimir el número y su factorial...";
    lineEnds(2);
    printTable();
    lineEnds(2);
}

} // namespace

int runFactorialRecursive()
{
    return runCycle("\n\n\tDesea calcular otro factorial: S o N\t", recursionCycle, pass);
}

} // namespace factorial_recursive
