/*
 * Computes the break-even point of a fixed set of articles and prints it as a table. Reading fills
 * each Equilibrio in the global articulos with typed data and also derives its two results, so the
 * report does no arithmetic and needs the records filled beforehand. runBalanceRecord hands the
 * headings and both steps to runShapeB.
 */
#include "balance_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Equilibrio articulos[numArticulos];

float breakEvenUnits(int costoFijo, int costoUnitario, int precio)
{
    // Each unit sold contributes the price less its own cost. With a fixed cost of 1000, a unit
    // cost of 6 and a price of 10, the margin is 4 and the result 250 units.
    const int margen = precio - costoUnitario;
    // Converting before the division keeps the fraction: 1000 over a margin of 3 gives about
    // 333.33, where integer division would give 333.
    return static_cast<float>(costoFijo) / static_cast<float>(margen);
}

void readBreakEvenArticles(Equilibrio equ[])
{
    for (int i = 0; i < numArticulos; ++i) {
        // The reference makes the assignments below write straight into the caller's array.
        Equilibrio& e = equ[i];
        recordHeading("\n\tDatos del artículo:  ", i);
        e.codigo = readText("\n\tIngrese el código ");
        e.nombre = readText("\n\tDigite el nombre del artículo: ");
        e.costoFijo = readField<int>("\n\tIngrese el costo fijo de producción: ", isPositive,
                                     "\n\tError. Ingrese el costo fijo de producción: ");
        e.costoUnitario =
            readField<int>("\n\tDigite el costo unitario: ", isPositive, "\n\tError. Digite el costo unitario: ");
        e.precio =
            readField<int>("\n\tIngrese el precio de venta: ", isPositive, "\n\tError. Ingrese el precio de venta: ");
        // The three amounts must be in place before this call, and the units before the next line,
        // which uses them.
        e.unidades = breakEvenUnits(e.costoFijo, e.costoUnitario, e.precio);
        // Uses the unrounded units: 250 at a price of 10 give 2500.
        e.pesos = static_cast<float>(e.precio) * e.unidades;
    }
}

void printBreakEvenReport(const Equilibrio equ[])
{
    std::cout << "\n\n\t\t\tDatos y resultados del punto de equilibrio de artículos"
              << "\n\t\t\t-------------------------------------------------------\n";
    std::cout << "\n\tCódigo\t"
              << " Artículo \t"
              << "Costo fijo\t"
              << "Costo unitario\t  "
              << "Precio venta\t"
              << "Eq. unidades\t"
              << "Eq. en pesos";
    std::cout << "\n\t------\t"
              << "----------\t"
              << "----------\t"
              << "--------------\t  "
              << "------------\t"
              << "------------\t"
              << "------------";
    for (int i = 0; i < numArticulos; ++i) {
        const Equilibrio& e = equ[i];
        std::cout << "\n\t" << e.codigo << "\t" << e.nombre << "  \t" << e.costoFijo << "  \t" << e.costoUnitario
                  << "\t\t   " << e.precio << "\t  ";
        // Applies to the two float results that follow; the amounts before it are integers, which
        // a decimals setting does not alter.
        fixedDecimals(2);
        std::cout << e.unidades << " \t" << e.pesos;
        endRow();
    }
}

int runBalanceRecord()
{
    // The lambdas capture nothing, because articulos is global, and they bind the functions' array
    // parameter to it.
    return runShapeB({"\n\t\t\tPrograma que procesa e imprime la estructura Equilibrio"
                      "\n\t\t\t-----------------------------------------------------",
                      "\n\n\t\t\tPrograma que procesa e imprime la estructura Equilibrio"
                      "\n\t\t\t-------------------------------------------------------",
                      [] { readBreakEvenArticles(articulos); }, [] { printBreakEvenReport(articulos); }});
}
