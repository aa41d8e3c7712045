/*
 * Reads twelve positive integers and prints each in decimal and hexadecimal. Reading and digit
 * output are both recursive and the table loop is iterative; numbers carries the values from one
 * step to the next.
 */
#include "hex_recursive.hpp"

#include "recursion_frame.hpp"

#include <iostream>

using namespace recursion_frame;

namespace hex_recursive {

int numbers[size];

namespace {

void printHeading()
{
    printTitle("\n\tPrograma que convierte del sistema decimal al hexadecimal", 57);
    lineEnds(1);
}

void pass()
{
    printHeading();
    std::cout << "\n\tCapturar números en sistema decimal a convertir\n";
    readNumbers(size);
    printTable();
    lineEnds(1);
}

} // namespace

void readNumbers(int n)
{
    if (n == 0) {
        return;
    }
    // n is how many are still to be read, so size - n runs from 0 upward and n must not exceed
    // size.
    numbers[size - n] = readValidated<int>("\n\tDigite el número en sistema decimal:\t", isPositive,
                                           "\n\tError. Digite el número en sistema decimal:\t", 0);
    readNumbers(n - 1);
}

void printHex(int n)
{
    if (n == 0) {
        return;
    }
    const int r = n % 16;
    // 55 is 'A' - 10 in ASCII, so a remainder of 10 becomes 65, 'A', and 15 becomes 'F'.
    const char digit = static_cast<char>(r < 10 ? '0' + r : r + 55);
    // Recursing before printing puts the higher digits first: 26 leaves remainder 10, the inner
    // call prints 1, then this one prints A.
    printHex(n / 16);
    std::cout << digit;
    waitMs(500);
}

void printTable()
{
    clearScreen();
    printHeading();
    std::cout << "\n\tDato\t\t"
                 "Decimal\t\t"
                 "Hexadecimal";
    std::cout << "\n\t----\t\t"
                 "-------\t\t"
                 "-----------";
    for (int i = 0; i < size; ++i) {
        std::cout << "\n\t" << i + 1 << "\t\t" << numbers[i] << "\t\t";
        printHex(numbers[i]);
    }
}

int runHexRecursive()
{
    return runCycle("\n\tDesea convertir otro grupo de números: S o N\t", recursionCycle, pass);
}

} // namespace hex_recursive
