/*
 * Draws a series of random numbers, totals the odd ones while drawing, then lists the series. The
 * pass asks for the quantity, draws, clears the window and prints the rows; both recursions walk
 * the shared array by shrinking n and raising i.
 */
#include "odd_sum.hpp"

#include "recursion_frame.hpp"

#include <cstdlib>
#include <iostream>

using namespace recursion_frame;

namespace odd_sum {

int numbers[capacity];
int quantity;
int index;
int oddSum;
int oddCount;

namespace {

constexpr const char* title = "\n\tPrograma que suma los números impares de una serie";

void pass()
{
    quantity = 0;
    index = 0;
    std::cout << "\n";
    printTitle(title, 50);
    quantity = readInRange("\n\n\tIngrese cantidad de números a procesar, máximo 25:  ", 1, capacity,
                           "\n\tError. Ingrese cantidad de números a procesar, máximo 25:  ");
    std::cout << "\n\tGenerar números vector inicial";
    seedRandom();
    // The recursion only adds to these totals, so without the reset they would carry over from the
    // pass before.
    oddSum = 0;
    oddCount = 0;
    generateNumbers(quantity, index);
    lineEnds(2);
    reprintTitle(title, 50);
    std::cout << "\n\t Dato \t\t"
                 "Número";
    std::cout << "\n\t------\t\t"
                 "------";
    index = 0;
    printRows(quantity, index);
    lineEnds(2);
    std::cout << "\n\tLa suma de números impares generados es: " << oddSum;
    lineEnds(2);
    std::cout << "\n\tLa cantidad de números impares generados es: " << oddCount;
    lineEnds(2);
}

} // namespace

void generateNumbers(int n, int i)
{
    if (n == 0) {
        return;
    }
    // Remainders 0 to 499 become 1 to 500; all are positive, so % 2 == 1 catches every odd one.
    numbers[i] = std::rand() % 500 + 1;
    if (numbers[i] % 2 == 1) {
        oddSum += numbers[i];
        ++oddCount;
    }
    generateNumbers(n - 1, i + 1);
}

void printRows(int n, int i)
{
    if (n == 0) {
        return;
    }
    std::cout << "\n\t  " << i + 1 << "\t\t" << numbers[i];
    waitMs(500);
    printRows(n - 1, i + 1);
}

int runOddSum()
{
    return runCycle("\n\tDesea sumar otro grupo de números impares: S o N\t", recursionCycle, pass);
}

} // namespace odd_sum
