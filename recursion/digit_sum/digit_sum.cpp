/*
 * Reads a series of integers and prints each beside the sum of its decimal digits. The pass passes
 * the reading, computing and printing steps to runSeriesPass as callbacks, which work on the
 * shared arrays numbers and sums. The digit recursion collects its result in total, which has to
 * be cleared before each number.
 */
#include "digit_sum.hpp"

#include "recursion_frame.hpp"

#include <iostream>

using namespace recursion_frame;

namespace digit_sum {

int numbers[capacity];
int sums[capacity];
int quantity;
int index;
int total;
int digitCount;

namespace {

constexpr const char* title = "\n\tPrograma que suma los dígitos de cada número de una serie";

// Counts divisions by 10 until nothing is left: 473 gives 3, and 0 gives 0 digits. The sign does
// not matter, as division truncates toward zero.
int countDigits(int n)
{
    int digits = 0;
    while (n != 0) {
        n /= 10;
        ++digits;
    }
    return digits;
}

void printHeader()
{
    std::cout << "\n\t No. de \t"
                 " Número   "
                 "\t\t Suma de ";
    std::cout << "\n\t Número \t"
                 " Inicial  "
                 "\t\t Dígitos ";
    std::cout << "\n\t--------\t"
                 "----------"
                 "\t\t---------";
}

void pass()
{
    // The prompts spell out the maximum of 20, so they have to change together with capacity.
    runSeriesPass({title, 57, "\n\tIngrese cantidad de números a procesar, máximo 20:  ",
                   "\n\tError. Ingrese cantidad de números a procesar, máximo 20:  ", capacity,
                   "\n\tGenerar números vector inicial", quantity, index, readNumbers, computeDigitSums, printHeader,
                   printRows});
}

} // namespace

void readNumbers(int n, int i)
{
    if (n == 0) {
        return;
    }
    std::cout << "\n\tIngrese el número " << i + 1 << ":  ";
    numbers[i] = readPlain<int>();
    // n counts down while i moves up, so i + n stays constant and must not exceed capacity.
    readNumbers(n - 1, i + 1);
}

void computeDigitSums(int count)
{
    for (int i = 0; i < count; ++i) {
        total = 0;
        digitCount = countDigits(numbers[i]);
        sums[i] = sumDigits(numbers[i], digitCount);
    }
}

int sumDigits(int n, int k)
{
    // The test includes 0, so one step more than the digit count runs; by then n is 0 and adds
    // nothing. For 473 and k = 3 the steps add 3, 7, 4 and 0, giving 14.
    if (k >= 0) {
        total += n % 10;
        sumDigits(n / 10, k - 1);
    }
    return total;
}

void printRows(int n, int i)
{
    if (n == 0) {
        return;
    }
    std::cout << "\n\t   " << i + 1 << "\t\t" << numbers[i] << "     \t\t" << sums[i];
    waitMs(500);
    printRows(n - 1, i + 1);
}

int runDigitSum()
{
    return runCycle("\n\tDesea invertir otro grupo de números: S o N\t", recursionCycle, pass);
}

} // namespace digit_sum
