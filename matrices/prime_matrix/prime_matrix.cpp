/*
 * Fills a matrix with numbers picked from a table of fifteen primes and prints it. Each round of
 * runPrimeMatrix loads the table before processMatrix runs, because fillPrimeMatrix takes its
 * values from that table by a random index. The matrix and the table are declared outside the
 * round, and only the first n rows and m columns hold values of the current one.
 */
#include "prime_matrix.hpp"

#include <cstdlib>
#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\n\tPrograma que genera una matriz con números primos < 50!";

void processMatrix(Matriz25& maba, const int vepri[primos])
{
    std::cout << std::endl;
    const int n = readAfterWait<int>("\n\tIngrese la dimensión filas de la matriz base:  ", dimensionFits,
                                     "\n\tError. Ingrese la dimensión filas de la matriz base:  ", 500);
    const int m = readAfterWait<int>("\n\tIngrese la dimensión columnas de la matriz base:  ", dimensionFits,
                                     "\n\tError. Ingrese la dimensión columnas de la matriz base:  ", 500);
    std::cout << "\n\tGenerando la matriz base...\n\n";
    fillPrimeMatrix(maba, n, m, vepri);
    waitMs(500);
    std::cout << "\n\tImprimir la matriz base";
    printRule(23);
    std::cout << std::endl << std::endl;
    printPlainMatrix(maba, n, m);
}

} // namespace

void setPrimes(int vepri[primos])
{
    const int tabla[primos] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    for (int k = 0; k < primos; ++k) {
        vepri[k] = tabla[k];
    }
}

void fillPrimeMatrix(Matriz25& maba, int n, int m, const int vepri[primos])
{
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            // The remainder is 0 to 14, so the index stays inside the table: a draw of 32 gives 2
            // and places 5.
            maba[i][j] = vepri[std::rand() % primos];
        }
    }
}

int runPrimeMatrix()
{
    Matriz25 maba;
    int vepri[primos];
    return runCycle("\n\tDesea generar otra matriz: S o  N\t", matrixCycle, [&maba, &vepri] {
        std::cout << std::endl;
        printTitleAndWait(title, 55, 500);
        seedRandom();
        setPrimes(vepri);
        processMatrix(maba, vepri);
        std::cout << std::endl << std::endl;
        return true;
    });
}
