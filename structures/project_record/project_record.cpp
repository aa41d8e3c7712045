/*
 * Reads cost and income for each project, derives profit and profitability, and prints a table
 * with the most and least profitable. Profitability stays a fraction of the cost in the record and
 * in the comparison; percentage converts it only on its way to the screen. The global proyectos
 * links the two steps, reading first.
 */
#include "project_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Proyecto proyectos[numProyectos];

namespace {

// Lets income be zero, a project that earned nothing. The cost can't use this condition, because
// profitability divides by it.
bool isNotNegative(int v)
{
    return v >= 0;
}

} // namespace

float percentage(float fraccion)
{
    return fraccion * 100;
}

void readProjects(Proyecto pro[])
{
    for (int i = 0; i < numProyectos; ++i) {
        Proyecto& p = pro[i];
        recordHeading("\n\tDatos en millones de pesos del proyecto:  ", i);
        p.codigo = readText("\n\tDigite código del proyecto: ");
        p.costo = readField<int>("\n\tIngrese el costo: ", isPositive, "\n\tError. Ingrese el costo: ");
        p.ingreso = readField<int>("\n\tDigite el ingreso: ", isNotNegative, "\n\tError. Digite el ingreso: ");
        // A loss is kept as a negative number: a cost of 200 and an income of 150 give -50, a
        // profitability of -0.25 and -25.00% in the table. The casts below keep that fraction,
        // which integer division would cut to 0.
        p.beneficio = p.ingreso - p.costo;
        p.rentabilidad = static_cast<float>(p.beneficio) / static_cast<float>(p.costo);
    }
}

void printProfitabilityReport(const Proyecto pro[])
{
    // Holds fractions, not percentages, so both closing lines must pass their value through
    // percentage to agree with the table.
    Extremes<float, std::string> rentable;
    std::cout << "\n\n\t\tDatos y resultados de proyectos en millones"
              << "\n\t\t-------------------------------------------\n";
    std::cout << "\n\tCódigo\t\t"
              << " Costo \t\t"
              << "Ingreso\t\t"
              << "Beneficio\t"
              << "Rentabilidad\t";
    std::cout << "\n\t------\t\t"
              << "-------\t\t"
              << "-------\t\t"
              << "---------\t"
              << "------------\t";
    for (int i = 0; i < numProyectos; ++i) {
        const Proyecto& p = pro[i];
        std::cout << "\n\t" << p.codigo << "\t\t" << p.costo << "\t\t" << p.ingreso << "\t\t" << p.beneficio << "\t";
        fixedDecimals(2);
        std::cout << "\t" << percentage(p.rentabilidad) << "%";
        endRow();
        // Ranks by return on cost, not by profit: 50 earned on 100 (0.5) comes before 80 earned on
        // 400 (0.2).
        rentable.test(p.rentabilidad, p.codigo);
    }
    printExtreme("\n\tEl código del proyecto más rentable es: ", rentable.idMayor, " con ", percentage(rentable.mayor),
                 "%");
    waitMs(500);
    printExtreme("\n\tEl código del proyecto menos rentable es: ", rentable.idMenor, " con ",
                 percentage(rentable.menor), "%");
    waitMs(500);
}

int runProjectRecord()
{
    // The two texts are separate headings for the runner; the lambdas bind the global array to the
    // reader and the report.
    return runShapeB({"\n\t\tPrograma que procesa e imprime la estructura Proyecto"
                      "\n\t\t-----------------------------------------------------",
                      "\n\n\t\tPrograma que procesa e imprime la estructura Proyecto"
                      "\n\t\t-----------------------------------------------------",
                      [] { readProjects(proyectos); }, [] { printProfitabilityReport(proyectos); }});
}
