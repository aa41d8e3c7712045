#include "linear_system.hpp"

#include "determinant3x3.hpp"
#include "matrix_frame.hpp"

#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\n\tPrograma que resuelve un sistema lineal de ecuaciones  3 x 3!";

// `maco` keeps the coefficients and `tein` the independent terms. `max`, `may` and `maz` start as
// copies of `maco` and later have column 0, 1 or 2 replaced, one for each unknown.
struct Sistema {
    Matriz3 maco;
    float tein[3];
    Matriz3 max;
    Matriz3 may;
    Matriz3 maz;
};

void readSystem(Sistema& s)
{
    std::cout << "\n\tProceso captura de datos matriz base";
    printRule(36);
    for (int e = 1; e <= 3; ++e) {
        std::cout << "\n\tIngrese datos de la ecuación: " << e;
        for (int c = 1; c <= 3; ++c) {
            std::cout << "\n\tCoeficiente " << c << ":  ";
            const float valor = readPlain<float>();
            // The copies are written anew in every pass, which also removes the columns replaced
            // for the previous system.
            s.maco[e - 1][c - 1] = valor;
            s.max[e - 1][c - 1] = valor;
            s.may[e - 1][c - 1] = valor;
            s.maz[e - 1][c - 1] = valor;
        }
        std::cout << "\n\tIngrese el término independiente de la ecuación :" << e << "  ";
        s.tein[e - 1] = readPlain<float>();
    }
}

void showSystem(const Sistema& s)
{
    std::cout << "\n\t       El sistema lineal de ecuaciones 3 x 3 es     ";
    printRule(52);
    for (int i = 0; i < 3; ++i) {
        std::cout << "\n\t" << s.maco[i][0] << " * X\t +\t" << s.maco[i][1] << " * Y\t +\t" << s.maco[i][2] << " * Z\t"
                  << "  =\t" << s.tein[i];
    }
    printRule(52);
    std::cout << std::endl << std::endl;
}

float printDeterminant(const char* label, const Matriz3& matriz)
{
    const float valor = determinant3x3(matriz);
    printPaced(label, valor, 500);
    return valor;
}

// Needs a nonzero `det`, the divisor of all three solutions. For 2X = 4, 3Y = 9, Z = 5 the main
// determinant is 6 and the others are 12, 18 and 30, giving 2, 3 and 5.
void printSolution(const Sistema& s, float det)
{
    const float detx = printDeterminant("\n\tEl determinante de la matriz en X es:  ", s.max);
    const float dety = printDeterminant("\n\tEl determinante de la matriz en Y es:  ", s.may);
    const float detz = printDeterminant("\n\tEl determinante de la matriz en Z es:  ", s.maz);
    std::cout << std::endl;
    printRule(48);
    std::cout << "\n\tSolución del sistema lineal de ecuaciones 3 x 3 ";
    printRule(48);
    printPaced("\n\tSolución para la variable X = detx / det:  ", detx / det, 500);
    printPaced("\n\tSolución para la variable Y = dety / det:  ", dety / det, 500);
    printPaced("\n\tSolución para la variable Z = detz / det:  ", detz / det, 500);
    printRule(48);
}

// One system; false when it has no solution.
bool processSystem(Sistema& s)
{
    readSystem(s);
    clearScreen();
    printTitleAndWait(title, 61, 500);
    showSystem(s);
    // Each matrix must lose a different column, and `maco` must stay untouched for the determinant
    // below.
    replaceColumn(s.max, 0, s.tein);
    replaceColumn(s.may, 1, s.tein);
    replaceColumn(s.maz, 2, s.tein);
    std::cout << "\n\tSolución del sistema lineal de ecuaciones por la regla de Cramer" << std::endl << std::endl;
    const float det = determinant3x3(s.maco);
    std::cout << "\n\tEl determinante de la matriz de coeficientes es: " << det << "\n";
    // An exact comparison: only 0 (of either sign) is refused, and a very small determinant still
    // goes on to the division.
    if (det == 0.0f) {
        std::cout << "\n\tEl sistema no tiene solución real\n";
        waitMs(500);
        return false;
    }
    printSolution(s, det);
    return true;
}

} // namespace

void replaceColumn(Matriz3& matriz, int columna, const float tein[3])
{
    for (int r = 0; r < 3; ++r) {
        // Row `r` takes the term of equation `r`; the other two columns keep their coefficients.
        // `columna` must be 0 to 2, as nothing checks it here.
        matriz[r][columna] = tein[r];
    }
}

int runLinearSystem()
{
    Sistema sistema;
    return runCycle("\n\tDesea procesar otro sistema lineal de ecuaciones 3 x 3: S o  N\t", matrixCycle, [&sistema] {
        std::cout << std::endl;
        printTitleAndWait(title, 61, 500);
        std::cout << std::endl << std::endl;
        if (!processSystem(sistema)) {
            return false;
        }
        std::cout << std::endl << std::endl;
        return true;
    });
}
