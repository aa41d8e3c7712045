/*
 * Fills a matrix with odd random numbers and reports their extremes, sum and average. Each round
 * of runOddMatrixStats reads the two dimensions, lets fillOddMatrix draw and tally the numbers in
 * a single pass, then prints the matrix and the figures. The same matrix serves every round and
 * only its first n rows and m columns are rewritten, so printing must use the n and m of the fill.
 */
#include "odd_matrix_stats.hpp"

#include <cstdlib>
#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\tPrograma que calcula estadísticas de una matriz n x m de # impares!";

template <class T>
void printResult(const char* label, T value)
{
    printPaced(label, value, 500);
    printRule(44);
}

void printStatistics(int n, int m, const Estadistica& est, float promedio)
{
    printRuledHeading("\n\tEstadísticas de la matriz de números impares", 44);
    printResult("\n\tTotal números generados \t", n * m);
    printResult("\n\tMenor valor de la matriz\t", est.menor);
    printResult("\n\tMayor valor de la matriz\t", est.mayor);
    printResult("\n\tSumatoria de la matriz\t\t", est.suma);
    printResult("\n\tPromedio de la matriz\t\t", promedio);
}

void processMatrix(Matriz25& maba)
{
    const int n = readAfterWait<int>("\n\tIngrese la dimensión filas de la matriz base:  ", dimensionFits,
                                     "\n\tError. la dimensión filas de la matriz base:  ", 500);
    const int m = readAfterWait<int>("\n\tIngrese la dimensión columnas de la matriz base:  ", dimensionFits,
                                     "\n\tError. la dimensión columnas de la matriz base:  ", 500);
    std::cout << "\n\tGenerando la matriz base...";
    const Estadistica est = fillOddMatrix(maba, n, m);
    // Both dimensions are at least 1, so the divisor is not 0. Without the casts a sum of 10 over
    // 4 elements would give 2 instead of 2.5.
    const float promedio = static_cast<float>(est.suma) / static_cast<float>(n * m);
    waitMs(500);
    std::cout << "\n\tImprimir la matriz de números impares\n";
    printPlainMatrix(maba, n, m);
    printStatistics(n, m, est, promedio);
}

} // namespace

int nextOdd()
{
    int valor = std::rand() % 101;
    // Draws of 44, 100 and 37 return 37. As 100 is even, the largest possible result is 99.
    while (valor % 2 == 0) {
        valor = std::rand() % 101;
    }
    return valor;
}

Estadistica fillOddMatrix(Matriz25& maba, int n, int m)
{
    Estadistica est;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const int valor = nextOdd();
            maba[i][j] = valor;
            keepExtremes(valor, est.menor, est.mayor);
            est.suma += valor;
        }
    }
    return est;
}

int runOddMatrixStats()
{
    Matriz25 maba;
    return runCycle("\n\tDesea procesar otra matriz: S o  N\t", matrixCycle, [&maba] {
        std::cout << std::endl;
        printTitleAndWait(title, 67, 500);
        seedRandom();
        processMatrix(maba);
        std::cout << std::endl;
        return true;
    });
}
