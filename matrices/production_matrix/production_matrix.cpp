/*
 * Reads the production of each article in each region and shows it as a table with sums and
 * averages. One float matrix carries all the figures: readRegion stores the productions and the
 * region's sum, computeStatistics derives the rest, and printTable only reads. The order is fixed,
 * because the region averages divide sums that exist only after the capture.
 */
#include "production_matrix.hpp"

#include "matrix_frame.hpp"

#include <iostream>
#include <string>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\n\tPrograma que procesa el registro de producción!";
constexpr int colSuma = articulos;
constexpr int colPromedio = articulos + 1;
constexpr int filaSuma = regiones;
constexpr int filaPromedio = regiones + 1;

void readRegion(float fila[articulos + 2])
{
    float suma = 0.0f;
    for (int a = 1; a <= articulos; ++a) {
        const std::string numero = std::to_string(a) + ":  ";
        const std::string prompt = "\n\tProducción artículo " + numero;
        const std::string error = "\n\tError. Producción artículo " + numero;
        fila[a - 1] = readValidated<float>(
            prompt.c_str(), [](float v) { return v >= 0.0f; }, error.c_str(), 0);
        suma = suma + fila[a - 1];
    }
    // The sum goes right after the last article; the average beside it is left for
    // computeStatistics.
    fila[colSuma] = suma;
}

void readRegister(Produccion& prod)
{
    std::cout << std::endl << "\n\tProceso captura de datos";
    printRule(24);
    for (int r = 1; r <= regiones; ++r) {
        std::cout << "\n\tIngrese producción de artículos de la región: " << r;
        readRegion(prod[r - 1]);
    }
}

void printArticleRow(const char* label, const float fila[articulos + 2])
{
    std::cout << label;
    for (int a = 0; a < articulos; ++a) {
        std::cout << fila[a] << (a < articulos - 1 ? "\t" : "");
    }
}

void printTable(const Produccion& prod)
{
    std::cout << "\n\tRegión\t"
              << "Art1\t"
              << "Art2\t"
              << "Art3\t"
              << "Art4\t"
              << "Art5\t"
              << "Art6\t"
              << "Suma  "
              << "Promedio";
    std::cout << "\n\t------\t"
              << "----\t----\t----\t----\t----\t----\t"
              << "----  "
              << "--------";
    for (int r = 0; r < regiones; ++r) {
        std::cout << "\n\t" << r + 1 << "\t";
        // The range covers all eight columns, so the sum and the average follow the six
        // productions without a step of their own.
        for (float valor : prod[r]) {
            std::cout << valor << "\t";
            waitMs(500);
        }
    }
    // The two closing rows print just the article columns. Their last two cells get no value from
    // computeStatistics and must not be read.
    printArticleRow("\n\tSuma\t", prod[filaSuma]);
    printArticleRow("\n\tPromedio", prod[filaPromedio]);
}

void processRegister(Produccion& prod)
{
    readRegister(prod);
    std::cout << "\n\tProcesando la matriz de produccion";
    printRule(34);
    computeStatistics(prod);
    openRegisterReport(title, 46);
    printTable(prod);
}

} // namespace

void computeStatistics(Produccion& prod)
{
    for (int a = 0; a < articulos; ++a) {
        float suma = 0.0f;
        for (int r = 0; r < regiones; ++r) {
            suma = suma + prod[r][a];
        }
        prod[filaSuma][a] = suma;
    }
    for (int r = 0; r < regiones; ++r) {
        // The 6 here and the 5 below are the numbers of articles and regions written out, so they
        // must change together with articulos and regiones. Productions that add up to 90 give an
        // average of 15.
        prod[r][colPromedio] = prod[r][colSuma] / 6.0f;
    }
    for (int a = 0; a < articulos; ++a) {
        prod[filaPromedio][a] = prod[filaSuma][a] / 5.0f;
    }
}

int runProductionMatrix()
{
    Produccion prod;
    return runCycle("\n\tDesea operar otro registro de producción: S o  N\t", matrixCycle, [&prod] {
        std::cout << std::endl;
        printTitleAndWait(title, 47, 500);
        processRegister(prod);
        std::cout << std::endl << std::endl;
        return true;
    });
}
