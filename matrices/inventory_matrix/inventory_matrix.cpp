#include "inventory_matrix.hpp"

#include "matrix_frame.hpp"

#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\n\tPrograma que procesa el registro de inventario!";
constexpr const char* underline = "\n\t------\t-----\t-------\t------\t------\t-----\t-----------";

int readCount()
{
    std::cout << std::endl;
    return readAfterWait<int>("\n\tIngrese el número de artículos a procesar:  ", countFits,
                              "\n\tError. Ingrese el número de artículos a procesar:  ", 500);
}

void readArticle(std::int64_t fila[columnas])
{
    fila[0] = readAfterWait<int>("\n\tCódigo: ", isPositive, "\n\tError. Ingrese el código: ", 500);
    const int existencias =
        readAfterWait<int>("\n\tExistencias: ", isPositive, "\n\tError. Ingrese existencias: ", 500);
    const int costo =
        readAfterWait<int>("\n\tCosto unitario: ", isPositive, "\n\tError. Ingrese el costo unitario: ", 500);
    // The price rule needs the cost just read, so cost comes first; a price equal to the cost is
    // accepted.
    const int precio = readAfterWait<int>(
        "\n\tPrecio de venta: ", [costo](int v) { return v > 0 && v >= costo; },
        "\n\tError. Ingrese el precio de venta: ", 500);
    // Units sold may not exceed the stock, which keeps the balance in column 5 at 0 or more.
    const int vendidas = readAfterWait<int>(
        "\n\tUnidades vendidas: ", [existencias](int v) { return v > 0 && v <= existencias; },
        "\n\tError. Ingrese unidades vendidas: ", 500);
    fila[1] = existencias;
    fila[2] = costo;
    fila[3] = precio;
    fila[4] = vendidas;
    completeRow(fila);
}

void readRegister(Registro& regin, int n)
{
    std::cout << "\n\tProceso de captura de datos y realización de cálculos";
    printRule(53);
    std::cout << std::endl << std::endl;
    for (int a = 1; a <= n; ++a) {
        std::cout << "\n\tIngrese datos del artículo: " << a;
        // Articles are numbered from 1 in the dialogue, rows from 0.
        readArticle(regin[a - 1]);
    }
}

void printSeparated(const Suma valores[6])
{
    for (int c = 0; c < 6; ++c) {
        // std::cout has no output operator for __int128, hence the conversion to text; the last
        // value gets no tab.
        std::cout << decimal(valores[c]) << (c < 5 ? "\t" : "");
    }
}

void printReport(const Registro& regin, int n, const Suma sumas[6], const Suma promedios[6])
{
    std::cout << "\n\tNúmero de artículos procesados:  " << n << "\n\n";
    std::cout << "\n\tImprimir los datos de registro, resultados y estadísticas";
    printRule(57);
    std::cout << std::endl << std::endl;
    std::cout << "\n\tCódigo\t"
              << "Stock\t"
              << " Costo \t"
              << "Precio\t"
              << "Ventas\t"
              << "Saldo\t"
              << "Valor venta";
    std::cout << underline;
    printPacedRows(regin, n);
    std::cout << underline << std::endl << "\n\tSumas\t";
    printSeparated(sumas);
    std::cout << "\n\tPromedio ";
    printSeparated(promedios);
}

void processRegister(Registro& regin)
{
    const int n = readCount();
    readRegister(regin, n);
    waitMs(500);
    Suma sumas[6];
    Suma promedios[6];
    sumColumns(regin, n, sumas);
    averageColumns(sumas, n, promedios);
    clearScreen();
    printTitleAndWait(title, 47, 500);
    std::cout << std::endl << std::endl;
    printReport(regin, n, sumas, promedios);
}

} // namespace

bool countFits(int n)
{
    return n > 0 && n <= maxArticulos;
}

void completeRow(std::int64_t fila[columnas])
{
    // With stock 10, price 7 and 4 units sold, the balance is 10 - 4 = 6 and the sale value 4 * 7
    // = 28. The elements are already 64-bit, so the product is not computed in int.
    fila[5] = fila[1] - fila[4];
    fila[6] = fila[4] * fila[3];
}

void sumColumns(const Registro& regin, int n, Suma sumas[6])
{
    for (int c = 1; c <= 6; ++c) {
        // The caller's array is uninitialised, so each sum is cleared here. Column 0, the code, is
        // left out, which shifts the indexes by one.
        sumas[c - 1] = 0;
        for (int i = 0; i < n; ++i) {
            sumas[c - 1] += regin[i][c];
        }
    }
}

void averageColumns(const Suma sumas[6], int n, Suma promedios[6])
{
    for (int c = 0; c < 6; ++c) {
        const Suma cociente = sumas[c] / n;
        const Suma doble = 2 * (sumas[c] % n);
        // Doubling the remainder compares it with half of `n` without fractions. For n = 2, a sum
        // of 5 gives 2 with an exact half and stays at the even 2, while 7 gives 3 and goes up to
        // 4. For n = 4, a sum of 11 leaves 3, and 6 > 4 rounds 2 up to 3.
        const bool arriba = doble > n || (doble == n && cociente % 2 != 0);
        promedios[c] = cociente + (arriba ? 1 : 0);
    }
}

std::string decimal(Suma valor)
{
    std::string cifras;
    // Digits come out last first, so each goes to the front: 120 builds "0", "20", "120". Testing
    // after the body makes 0 print as "0".
    do {
        cifras.insert(cifras.begin(), static_cast<char>('0' + static_cast<int>(valor % 10)));
        valor /= 10;
    } while (valor != 0);
    return cifras;
}

int runInventoryMatrix()
{
    Registro regin;
    return runCycle("\n\tDesea operar otro registro: S o  N\t", matrixCycle, [&regin] {
        std::cout << std::endl;
        printTitleAndWait(title, 47, 500);
        processRegister(regin);
        std::cout << std::endl << std::endl;
        return true;
    });
}
