/*
 * Prints the Fibonacci terms up to a typed limit and then how many there were. The recursion
 * carries the last two terms as arguments, while count and row are shared variables that
 * printSeries must set before the first call.
 */
#include "fibonacci_series.hpp"

#include "recursion_frame.hpp"

#include <iostream>

using namespace recursion_frame;

namespace fibonacci_series {

int limit;
int count;
int first;
int second;
int row;

void printFibonacci(int limit, int a, int b)
{
    // The next term is tested before it is printed, so the one that passes the limit is neither
    // shown nor counted.
    const int c = a + b;
    if (c > limit) {
        return;
    }
    // Six terms fill a line. With limit 10, the terms 1, 2, 3 and 5 follow 0 and 1 on the first
    // line; at 8, count is 6, so a new line starts and row becomes 2.
    if (count < row * 6) {
        std::cout << "\t" << c;
    } else {
        std::cout << "\n\t" << c;
        ++row;
    }
    waitMs(500);
    ++count;
    printFibonacci(limit, b, c);
}

namespace {

void printSeries()
{
    if (limit == 1) {
        std::cout << "\t" << 0 << "\t\t" << 1 << "\t\t" << 1;
        count = 3;
        return;
    }
    std::cout << "\t" << first << "\t" << second;
    // The two starting terms are already printed, so counting resumes from 2.
    count = 2;
    row = 1;
    printFibonacci(limit, first, second);
}

void pass()
{
    limit = 0;
    count = 0;
    lineEnds(2);
    printTitle("\n\tPrograma que genera la serie de Fibonacci hasta un valor", 56);
    lineEnds(2);
    limit = readInRange("\n\tIngrese límite para la serie de Fibonacci entre 1 y 1000:   ", 1, 1000,
                        "\n\tError. Ingrese límite para la serie de Fibonacci entre 1 y 1000:   ");
    first = 0;
    second = 1;
    lineEnds(2);
    printSeries();
    lineEnds(1);
    std::cout << "\n\tLa cantidad de números de la serie es:  " << count;
    waitMs(500);
    lineEnds(2);
}

} // namespace

int runFibonacciSeries()
{
    return runCycle("\n\tDesea generar otra serie de Fibonacci: S o N\t", recursionCycle, pass);
}

} // namespace fibonacci_series
