/*
 * Reads four fields for each product, derives how many units must be sold to cover the fixed cost
 * and the pesos they bring in, then prints one row per product. A single array, owned by
 * runBreakEven, carries the data: the reader fills columns 0 to 3, the computation derives 4 and 5
 * from them, and the printer shows all six. tablePass fixes that order and zeroes the array first,
 * so nothing from an earlier group remains.
 */
#include "break_even.hpp"

#include "function_frame.hpp"

#include <iostream>
#include <string>

using namespace function_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que calcula el punto de equilibrio de producción!"
                               "\n\t----------------------------------------------------------\n";

constexpr const char* etiquetas[] = {"Código", "Costo_fijo", "Costo_unitario", "Precio_venta"};

constexpr const char* encabezado = "\n    No.    "
                                   "Código de   "
                                   "  Costo      "
                                   "   Costo   "
                                   "Precio "
                                   "Equilibrio   "
                                   "Equilibrio"
                                   "\n    caso   "
                                   "Producto    "
                                   "   fijo      "
                                   "  Unitario "
                                   "Venta  "
                                   " Unidades    "
                                   "en  pesos ";
constexpr const char* subrayado = "\n    ----   "
                                  "---------   "
                                  "----------   "
                                  "  -------- "
                                  "------ "
                                  "----------   "
                                  "----------";

} // namespace

void readProducts(float equi[][camposProducto])
{
    std::string aspe;
    for (int i = 0; i < productos; ++i) {
        recordLine("\n\tCapturando datos del proceso de producción: ", i + 1);
        for (int j = 0; j <= 2; ++j) {
            aspe = etiquetas[j];
            equi[i][j] = readField("\n\tIngrese el ", aspe, isPositive);
        }
        // A price up to the unit cost is refused; the unit cost being above
        // 0, so is every accepted price.
        aspe = etiquetas[3];
        // Column 2 was filled by the loop above, so the cost is known before the price is asked
        // for; the rule captures it by value.
        const float costo = equi[i][2];
        equi[i][3] = readField("\n\tIngrese el ", aspe, [costo](float v) { return v > costo; });
    }
}

void computeBreakEven(float equi[][camposProducto])
{
    for (int i = 0; i < productos; ++i) {
        // A fixed cost of 1000, unit cost 6 and price 10 give 1000 / 4 = 250 units, then 250 * 10
        // = 2500 pesos. The divisor stays above 0 because readProducts demands a price above the
        // unit cost.
        equi[i][4] = equi[i][1] / (equi[i][3] - equi[i][2]);
        equi[i][5] = equi[i][4] * equi[i][3];
    }
}

void printProducts(float equi[][camposProducto])
{
    std::cout << encabezado << subrayado;
    for (int i = 0; i < productos; ++i) {
        rowLabel("\n    ", i + 1, "      ", "     ");
        for (int j = 0; j < camposProducto; ++j) {
            // No decimals are shown, so 250.4 units print as 250 while the pesos come from the
            // unrounded figure.
            printCell(equi[i][j], 0, j == 4 ? "  \t   " : " \t");
        }
    }
    std::cout << subrayado;
}

int runBreakEven()
{
    float equi[productos][camposProducto];
    return runCycle("\n\tDesea procesar otro grupo de productos: S o  N\t", functionCycle, [&equi] {
        tablePass(equi, {titulo, "", ""}, readProducts, computeBreakEven, printProducts);
    });
}
