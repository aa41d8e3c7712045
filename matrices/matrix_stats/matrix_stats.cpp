#include "matrix_stats.hpp"

#include <cstdlib>
#include <iomanip>
#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\tPrograma que calcula estadísticas de una matriz!";

// Both dimensions, read again together while either is out of 1 to 25.
void readDimensions(int& n, int& m)
{
    std::cout << "\n\tDigite las dimensiones fila y columna de la matriz: ";
    waitMs(500);
    // `&&` stops at the first failed read, so `m` is not read when `n` fails. The limits are
    // tested only after both reads succeed, and they keep the indexes inside the 25 x 25 array.
    while (!(readNumber(n) && readNumber(m)) || !dimensionFits(n) || !dimensionFits(m)) {
        std::cout << "\n\tError. Digite las dimensiones fila y columna de la matriz: ";
        waitMs(500);
    }
}

int readReference()
{
    return readAfterWait<int>(
        "\n\tIngrese número de referencia < 100 para buscar en la matriz: ", [](int v) { return v > 0 && v < 100; },
        "\n\tError. Ingrese número de referencia < 100 para buscar en la matriz: ", 500);
}

void printMarkedMatrix(const Matriz25& maba, int n, int m, int num)
{
    std::cout << "\n\tMatriz base generada";
    printRule(20);
    std::cout << "\n";
    for (int i = 0; i < n; ++i) {
        std::cout << "\n\t";
        for (int j = 0; j < m; ++j) {
            // The same strict comparison as in gatherStatistics, so the number of elements in
            // parentheses equals `cantidad`. An element equal to the reference is left plain.
            if (maba[i][j] > num) {
                std::cout << "(" << maba[i][j] << ")"
                          << "\t";
            } else {
                std::cout << maba[i][j] << "\t";
            }
            waitMs(500);
        }
    }
}

void printStatistics(int n, int m, const Estadistica& est)
{
    printRuledHeading("\n\tEstadísticas de la matriz base generada respecto al número ingresado", 68);
    printPaced("\n\tTotal elementos generados en la matriz:\t\t\t   ", n * m, 500);
    printPaced("\n\tTotal elementos generados mayor al valor ingresado:\t   ", est.cantidad, 500);
    printPaced("\n\tMenor elemento de la matriz mayor al valor ingresado\t   ", est.menor, 500);
    printPaced("\n\tMayor elemento de la matriz respecto al valor ingresado\t   ", est.mayor, 500);
    printPaced("\n\tTotal de la matriz respecto al valor ingresado:\t\t   ", est.total, 500);
    // Set just before the average, the one float here; the integers above do not depend on it. The
    // format stays on std::cout afterwards.
    std::cout << std::fixed << std::setprecision(2);
    printPaced("\n\tPromedio de la matriz respecto al valor ingresado:\t   ", averageOf(est), 500);
    printRule(68);
}

void processMatrix(Matriz25& maba)
{
    int n = 0;
    int m = 0;
    readDimensions(n, m);
    std::cout << "\n\tGenerando la matriz base...";
    // Must come before the statistics, which read the same `n` by `m` elements.
    fillMatrix(maba, n, m);
    std::cout << std::endl;
    const int num = readReference();
    const Estadistica est = gatherStatistics(maba, n, m, num);
    printMarkedMatrix(maba, n, m, num);
    printStatistics(n, m, est);
}

} // namespace

void fillMatrix(Matriz25& maba, int n, int m)
{
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            // The remainder by 101 gives 0 to 100, both included, so even the highest reference,
            // 99, can be exceeded.
            maba[i][j] = std::rand() % 101;
        }
    }
}

Estadistica gatherStatistics(const Matriz25& maba, int n, int m, int num)
{
    Estadistica est;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const int valor = maba[i][j];
            // With elements 10, 60 and 80 and reference 50, the count becomes 2 and the total 140,
            // and averageOf gives 70.
            if (valor > num) {
                ++est.cantidad;
                est.total += valor;
                keepExtremes(valor, est.menor, est.mayor);
            }
        }
    }
    return est;
}

float averageOf(const Estadistica& est)
{
    // No element may exceed the reference, for instance when all are 0; the average is then 0
    // instead of a division by zero.
    if (est.cantidad == 0) {
        return 0.0f;
    }
    // Converted before dividing to keep the fraction. 625 elements of 100 add up to 62500, which a
    // float holds exactly.
    return static_cast<float>(est.total) / static_cast<float>(est.cantidad);
}

int runMatrixStats()
{
    Matriz25 maba;
    return runCycle("\n\tDesea procesar otra matriz: S o  N\t", matrixCycle, [&maba] {
        printTitleAndWait(title, 48, 500);
        seedRandom();
        processMatrix(maba);
        std::cout << std::endl;
        return true;
    });
}
