/*
 * Reads the current assets, inventories and current liabilities of each company, derives three
 * liquidity indicators and prints them with the best and worst acid test. Each record is completed
 * while it is read, because the inventory condition needs the assets and the ratios need all three
 * amounts. The report then reads the same global array and adds only the extremes.
 */
#include "liquidity_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Liquidez empresas[numEmpresas];

void readLiquidityData(Liquidez liq[])
{
    for (int i = 0; i < numEmpresas; ++i) {
        Liquidez& e = liq[i];
        recordHeading("\n\tDatos en millones de la empresa:\t", i);
        e.nit = readField<int>("\n\tDigite tres últimos dígitos del nit: ", inRange<100, 999>,
                               "\n\tError. Digite tres últimos dígitos del nit: ");
        e.activos = readField<int>("\n\tDigite valor de activos corrientes: ", isPositive,
                                   "\n\tError. Digite valor de activos corrientes: ");
        // The lambda looks at e.activos through a reference, so the assets must already be stored
        // when this question is asked. Both bounds are open: assets of 500 allow inventories from
        // 1 to 499, and assets of 1 allow none.
        e.inventarios = readField<int>(
            "\n\tIngrese valor de inventarios: ", [&e](int v) { return v > 0 && v < e.activos; },
            "\n\tError. Ingrese valor de inventarios: ");
        e.pasivos = readField<int>("\n\tDigite valor de pasivos corrientes: ", isPositive,
                                   "\n\tError. Digite valor de pasivos corrientes: ");
        // May be negative: assets of 200 against liabilities of 500 give -300, which is a valid
        // result.
        e.capitalNeto = e.activos - e.pasivos;
        // Cast before dividing to keep the fraction: 500 over 200 gives 2.50, not 2. The positive
        // liabilities asked for above keep the divisor from being zero.
        e.razonCorriente = static_cast<float>(e.activos) / static_cast<float>(e.pasivos);
        // Inventories are left out of the assets: with 500, 100 and 200 the result is 2.00 against
        // a current ratio of 2.50. Since inventories stay below assets, the numerator is at least
        // 1.
        e.pruebaAcida = static_cast<float>(e.activos - e.inventarios) / static_cast<float>(e.pasivos);
    }
}

void printLiquidityReport(const Liquidez liq[])
{
    // The ratio is the float and the nit the int. Numbers convert silently between the two, so the
    // compiler wouldn't stop a swapped call to test.
    Extremes<float, int> acida;
    std::cout << "\n\t\t\t\tIndicadores de liquidez de las empresas de análisis"
              << "\n\t\t\t\t            valores en millones de pesos           "
              << "\n\t\t\t\t---------------------------------------------------" << std::endl
              << std::endl;
    std::cout << "\n\tNit\t"
              << " Activos  \t"
              << " Valor de  \t"
              << " Pasivos  \t"
              << " Capital de \t"
              << "  Razón  \t"
              << "Prueba de";
    std::cout << "\n\t(3)\t"
              << "Corrientes\t"
              << "Inventarios\t"
              << "Corrientes\t"
              << "trabajo neto\t"
              << "Corriente\t"
              << "  ácido  ";
    std::cout << "\n\t---\t"
              << "----------\t"
              << "-----------\t"
              << "----------\t"
              << "------------\t"
              << "---------\t"
              << "---------";
    for (int i = 0; i < numEmpresas; ++i) {
        const Liquidez& e = liq[i];
        std::cout << "\n\t" << e.nit << "\t" << e.activos << "\t\t" << e.inventarios << "\t\t" << e.pasivos << "\t\t"
                  << e.capitalNeto << "\t\t";
        fixedDecimals(2);
        std::cout << e.razonCorriente << "\t\t" << e.pruebaAcida;
        endRow();
        // The comparison uses the full float, so two companies that both show 2.00 in the table
        // can still rank apart.
        acida.test(e.pruebaAcida, e.nit);
    }
    std::cout << std::endl;
    printExtreme("\n\tEl nit de la empresa con mayor índice de liquidez es: ", acida.idMayor,
                 " con valor de prueba de ácido de ", acida.mayor, "");
    waitMs(500);
    printExtreme("\n\tEl nit de la empresa con menor índice de liquidez es: ", acida.idMenor,
                 " con valor de prueba de ácido de ", acida.menor, "");
    std::cout << "\n\n\t";
}

int runLiquidityRecord()
{
    // Both lambdas work on the same global array; the report needs the reading step to have filled
    // it, as it derives no ratio itself.
    return runShapeA({"\n\t\t\t\tPrograma que procesa e imprime la estructura Liquidez"
                      "\n\t\t\t\t-----------------------------------------------------",
                      nullptr, [] { readLiquidityData(empresas); }, [] { printLiquidityReport(empresas); }, false});
}
