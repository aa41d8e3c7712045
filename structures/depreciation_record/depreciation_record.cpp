/*
 * Reads a fixed number of articles, derives their straight-line depreciation and prints a table
 * with the dearest and cheapest. The runner gets two lambdas that tie the global articulos to the
 * reader and the report. The derived fields are set while reading, so the report only shows them
 * and must come second.
 */
#include "depreciation_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Deprecia articulos[numArticulos];

void readArticles(Deprecia dep[])
{
    for (int i = 0; i < numArticulos; ++i) {
        Deprecia& d = dep[i];
        recordHeading("\n\tDatos del artículo:  ", i);
        d.codigo = readText("\n\tIngrese el código ");
        d.nombre = readText("\n\tDigite el nombre del artículo: ");
        d.costo = readField<int>("\n\tIngrese el costo: ", isPositive, "\n\tError. Ingrese el costo: ");
        d.vida =
            readField<int>("\n\tDigite la vida útil en años: ", isPositive, "\n\tError. Digite la vida útil en años: ");
        // Both operands are cast so that the fraction survives: a cost of 1000 over 3 years gives
        // 333.33, where integer division would give 333. Vida must not be zero here, hence the
        // isPositive condition on its field.
        d.anual = static_cast<float>(d.costo) / static_cast<float>(d.vida);
        // Taken from the stored yearly value, not the printed one, so rounding to two decimals
        // doesn't carry over: 1000 over 3 years gives 27.78 a month.
        d.mensual = d.anual / 12.0f;
    }
}

void printDepreciationReport(const Deprecia dep[])
{
    // Pairs a cost with the name of its article, so the closing lines can name the article without
    // a second search.
    Extremes<int, std::string> costo;
    std::cout << "\n\n\t\tDatos y resultados de la depreciación de artículos"
              << "\n\t\t--------------------------------------------------\n";
    std::cout << "\n\tCódigo\t\t"
              << " Artículo \t\t"
              << "  Costo  \t"
              << " Vida \t  "
              << "Valor anual\t"
              << "Valor mensual";
    std::cout << "\n\t------\t\t"
              << "----------\t\t"
              << "---------\t"
              << "------\t  "
              << "-----------\t"
              << "-------------";
    for (int i = 0; i < numArticulos; ++i) {
        const Deprecia& d = dep[i];
        std::cout << "\n\t" << d.codigo << "\t\t" << d.nombre << "\t\t" << d.costo << "  \t" << d.vida << "\t  ";
        fixedDecimals(2);
        std::cout << d.anual << "\t" << d.mensual;
        endRow();
        // Every row is offered here, so the extremes are complete only after the loop; printing
        // them any earlier would cover part of the articles.
        costo.test(d.costo, d.nombre);
    }
    printExtreme("\n\n\tEl artículo de mayor costo es: ", costo.idMayor, " con ", costo.mayor, "");
    waitMs(500);
    printExtreme("\n\tEl artículo de menor costo es: ", costo.idMenor, " con ", costo.menor, "");
    waitMs(500);
}

int runDepreciationRecord()
{
    return runShapeB({"\n\t\tPrograma que procesa e imprime la estructura Deprecia"
                      "\n\t\t-----------------------------------------------------",
                      "\n\n\t\tPrograma que procesa e imprime la estructura Deprecia"
                      "\n\t\t-----------------------------------------------------",
                      [] { readArticles(articulos); }, [] { printDepreciationReport(articulos); }});
}
