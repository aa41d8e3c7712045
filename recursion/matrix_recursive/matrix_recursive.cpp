/*
 * Fills a 5 x 10 matrix with random two-digit numbers, prints it once by loops and once by
 * recursion, and reports statistics. The work is split between the two printings: the loops find
 * minimum and maximum, the recursion builds sum and average. Both must therefore run after the
 * matrix is generated and before the results are printed.
 */
#include "matrix_recursive.hpp"

#include "recursion_frame.hpp"

#include <cstdlib>
#include <iostream>

using namespace recursion_frame;

namespace matrix_recursive {

int matrix[rows][columns];
int minimum;
int maximum;
int sum;
float average;

namespace {

constexpr const char* gap = "     ";

// The recursions count down the rows and columns left, so the end is the last row with no column
// left.
bool pastLastElement(int f, int c)
{
    return f == 1 && c == 0;
}

int& element(int f, int c)
{
    // Turns remaining counts into indices: (5, 10) is matrix[0][0] and (1, 1) is matrix[4][9]. c
    // must not be 0, which would index one past the row.
    return matrix[rows - f][columns - c];
}

template <class T>
void printResult(const char* label, T value)
{
    std::cout << label << value << std::endl;
    waitMs(500);
}

void pass()
{
    seedRandom();
    sum = 0;
    // Elements run from 10 to 99, so 100 lies above them all and 10 is the lowest possible
    // maximum. The reset keeps an earlier pass out of the results.
    minimum = 100;
    maximum = 10;
    average = 0;
    printTitle("\n\n\n\tPrograma que genera y procesa elementos de una matriz 5 x 10", 60);
    std::cout << "\n\n\n\tGenerar y visualizar elementos de la matriz\n\n";
    generateMatrix(rows, columns);
    lineEnds(2);
    std::cout << "\n\tImprimir empleando iteraciones con For";
    lineEnds(2);
    printMatrixIterative();
    lineEnds(2);
    std::cout << "\n\tImprimir y procesar estadísticas empleando recursividad";
    lineEnds(2);
    printMatrixRecursive(rows, columns);
    lineEnds(2);
    printResult("\n\tEl mayor número generado es: ", maximum);
    printResult("\n\tEl menor número generado es: ", minimum);
    printResult("\n\tLa sumatoria de los elementos es: ", sum);
    printResult("\n\tEl promedio de los elementos es: ", average);
}

} // namespace

void generateMatrix(int f, int c)
{
    if (pastLastElement(f, c)) {
        return;
    }
    if (c != 0) {
        element(f, c) = std::rand() % 90 + 10;
        std::cout << gap << element(f, c);
        generateMatrix(f, c - 1);
    } else {
        std::cout << "\n";
        // A finished row moves on to the next with its full column count.
        generateMatrix(f - 1, columns);
    }
}

void printMatrixIterative()
{
    for (int i = 0; i < rows; ++i) {
        std::cout << gap;
        for (int j = 0; j < columns; ++j) {
            if (matrix[i][j] < minimum) {
                minimum = matrix[i][j];
            }
            if (matrix[i][j] > maximum) {
                maximum = matrix[i][j];
            }
            std::cout << matrix[i][j] << gap;
            waitMs(500);
        }
        std::cout << std::endl;
    }
}

void printMatrixRecursive(int f, int c)
{
    if (!pastLastElement(f, c)) {
        if (c != 0) {
            std::cout << gap << element(f, c);
            printMatrixRecursive(f, c - 1);
            // Added after the inner call returns, so the elements are summed from last to first.
            sum += element(f, c);
        } else {
            std::cout << "\n";
            printMatrixRecursive(f - 1, columns);
        }
    }
    // Every call assigns this on its way out, and the outermost, last to finish, sees the complete
    // sum. The divisor is rows * columns written out and has to follow them; being a double, it
    // keeps the fraction, so 2725 gives 54.5.
    average = static_cast<float>(sum / 50.0);
}

int runMatrixRecursive()
{
    return runCycle("\n\n\tDesea generar y procesar otra matriz: S o N\t", recursionCycle, pass);
}

} // namespace matrix_recursive
