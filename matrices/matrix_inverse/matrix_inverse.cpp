#include "matrix_inverse.hpp"

#include "determinant3x3.hpp"
#include "matrix_frame.hpp"

#include <cmath>
#include <iomanip>
#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\n\tPrograma que obtiene la matriz inversa de una matriz 3 x 3!";

void readBaseMatrix(Matriz3& mabe)
{
    std::cout << "\n\tProceso captura de datos matriz base";
    printRule(36);
    for (int r = 1; r <= 3; ++r) {
        std::cout << "\n\tIngrese elemento de la fila: " << r;
        for (int c = 1; c <= 3; ++c) {
            std::cout << "\n\tElemento de la columna " << c << ":  ";
            mabe[r - 1][c - 1] = readPlain<float>();
        }
    }
}

void printCell(float value)
{
    // std::fixed and the precision stay set on std::cout after the call, so floats printed later
    // keep two decimals until the format is changed.
    std::cout << std::fixed << std::setprecision(2) << value << "\t";
}

void printMatrix(const Matriz3& matrix)
{
    for (const auto& row : matrix) {
        std::cout << "\n\t";
        for (float value : row) {
            printCell(value);
            waitMs(500);
        }
    }
}

void printCheckMatrix(const Matriz3& iden)
{
    for (const auto& row : iden) {
        std::cout << "\n\t";
        for (float p : row) {
            // A tiny negative rounding error such as -0.0000001 would come out of printCell as
            // "-0.00"; this branch prints it without the sign.
            if (showsAsZero(p)) {
                std::cout << "0.00\t";
            } else {
                printCell(p);
            }
            waitMs(500);
        }
    }
}

void printTitled(const char* heading, int hyphens, const Matriz3& matrix)
{
    std::cout << std::endl << heading;
    printRule(hyphens);
    printMatrix(matrix);
    std::cout << std::endl;
}

void printInverse(const Matriz3& mabe, float det)
{
    // All four start uninitialised; each is filled completely by one of the calls below before
    // anything reads it.
    Matriz3 mad;
    Matriz3 mata;
    Matriz3 inve;
    Matriz3 iden;
    cofactors(mabe, mad);
    transpose(mad, mata);
    divideBy(mata, det, inve);
    checkProduct(mabe, inve, iden);
    printTitled("\n\n\tImprimir matriz adjunta", 25, mad);
    printTitled("\n\n\tImprimir matriz transpuesta", 29, mata);
    printTitled("\n\n\tImprimir matriz inversa", 25, inve);
    std::cout << "\n\n\tComprobación matriz inversa"
              << "\n\tMatriz A * Inversa = Identidad";
    printRule(29);
    std::cout << "\n\n\tImprimir matriz identidad";
    printRule(27);
    printCheckMatrix(iden);
}

void processMatrix()
{
    Matriz3 mabe;
    readBaseMatrix(mabe);
    clearScreen();
    printTitleAndWait(title, 60, 500);
    std::cout << "\n\n\tImprimir matriz base";
    printRule(22);
    printMatrix(mabe);
    std::cout << std::endl << "\n\tObteniendo el determinane de la matriz base";
    printRule(43);
    const float det = determinant3x3(mabe);
    std::cout << "\n\tEl determinante de la matriz base es: " << det << "\n";
    // Guards the division in divideBy. The test uses the stored value, not the two decimals shown,
    // so a small nonzero determinant still leads to an inverse.
    if (det == 0.0f) {
        std::cout << "\n\tLa matriz no tiene inversa ya que el determinante es cero 0";
    } else {
        printInverse(mabe, det);
    }
}

} // namespace

// `mad` must be a different matrix from `m`, whose elements are read to the end. The odd positions
// negate the whole minor instead of swapping its terms, so a minor of 0 becomes -0, which the
// tests expect.
void cofactors(const Matriz3& m, Matriz3& mad)
{
    mad[0][0] = m[1][1] * m[2][2] - m[2][1] * m[1][2];
    mad[0][1] = -(m[1][0] * m[2][2] - m[2][0] * m[1][2]);
    mad[0][2] = m[1][0] * m[2][1] - m[2][0] * m[1][1];
    mad[1][0] = -(m[0][1] * m[2][2] - m[2][1] * m[0][2]);
    mad[1][1] = m[0][0] * m[2][2] - m[2][0] * m[0][2];
    mad[1][2] = -(m[0][0] * m[2][1] - m[2][0] * m[0][1]);
    mad[2][0] = m[0][1] * m[1][2] - m[1][1] * m[0][2];
    mad[2][1] = -(m[0][0] * m[1][2] - m[1][0] * m[0][2]);
    mad[2][2] = m[0][0] * m[1][1] - m[1][0] * m[0][1];
}

void transpose(const Matriz3& mad, Matriz3& mata)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cofactor at row 0, column 1 lands at row 1, column 0. Source and target must be
            // different matrices, or elements would be overwritten before being read.
            mata[j][i] = mad[i][j];
        }
    }
}

void divideBy(const Matriz3& mata, float det, Matriz3& inve)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // `det` must not be 0. For a diagonal matrix of 2, 4 and 5, the first cofactor is 20
            // and the determinant 40, so the first element of the inverse is 0.5.
            inve[i][j] = mata[i][j] / det;
        }
    }
}

void checkProduct(const Matriz3& mabe, const Matriz3& inve, Matriz3& iden)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row `i` of the base matrix times column `j` of the inverse. Single precision
            // rounding can leave values slightly off 1 and 0.
            iden[i][j] = (mabe[i][0] * inve[0][j] + mabe[i][1] * inve[1][j]) + mabe[i][2] * inve[2][j];
        }
    }
}

bool showsAsZero(float p)
{
    // For -0.0099, the ceiling of -0.99 is -0, which equals 0, so the result is true. For 0.004,
    // the ceiling of 0.4 is 1, so it is false and printCell does the rounding.
    const float centesimas = std::ceil(p * 100.0f);
    return centesimas / 100.0f == 0.0f;
}

int runMatrixInverse()
{
    return runCycle("\n\tDesea obtener otra matriz inversa: S o  N\t", matrixCycle, [] {
        std::cout << std::endl;
        printTitleAndWait(title, 60, 500);
        std::cout << std::endl << std::endl;
        processMatrix();
        std::cout << std::endl << std::endl;
        return true;
    });
}
