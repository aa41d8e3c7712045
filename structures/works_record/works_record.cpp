/*
 * Reads eight works projects into a global array, computes the total duration of each, and prints
 * a table followed by the longest and shortest project. The total is stored in the record while
 * reading, and the report only prints and compares that stored value. runWorksRecord passes both
 * steps to runShapeA, which shows the same heading before each of them.
 */
#include "works_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Obra obras[numObras];

namespace {

bool notEmpty(const std::string& word)
{
    // Tests the length only, so a word made of blanks passes this rule.
    return !word.empty();
}

bool isAfter2020(int v)
{
    // The bound is strict: 2020 is refused and 2021 is the first year accepted, with no upper
    // limit.
    return v > 2020;
}

} // namespace

float totalDuration(const Obra& o)
{
    // Float addition rounds at each step, so regrouping the terms could change the last digits of
    // a total. Phases of 2.5, 12, 24 and 1.5 add up as 14.5, 38.5 and 40.
    return ((o.diseno + o.construccion) + o.operacion) + o.abandono;
}

void readWorksProjects(Obra obr[])
{
    for (int i = 0; i < numObras; ++i) {
        Obra& o = obr[i];
        recordHeading("\n\tDatos del proyecto de obra:\t", i);
        o.codigo =
            readValidatedText("\n\tDigite código del proyecto: ", notEmpty, "\n\tError. Digite código del proyecto: ");
        o.nombre = readValidatedText("\n\tIngrese nombre del proyecto: ", notEmpty,
                                     "\n\tError. Ingrese nombre del proyecto: ");
        o.mes = readField<int>("\n\tDigite número del mes fecha de inicio: ", inRange<1, 12>,
                               "\n\tError. Digite número del mes fecha de inicio: ");
        o.anio = readField<int>("\n\tIngrese año fecha de inicio: ", isAfter2020,
                                "\n\tError. Ingrese año fecha de inicio: ");
        o.diseno = readField<float>("\n\tDigite tiempo en meses para la fase de diseño o ingeniería: ", isPositive,
                                    "\n\tError. Digite tiempo en meses para la fase de diseño o ingeniería: ");
        o.construccion = readField<float>("\n\tIngrese tiempo en meses para la fase de construcción: ", isPositive,
                                          "\n\tError. Ingrese tiempo en meses para la fase de construcción: ");
        o.operacion = readField<float>("\n\tDigite tiempo en meses para la fase de operación: ", isPositive,
                                       "\n\tError. Digite tiempo en meses para la fase de operación: ");
        o.abandono = readField<float>("\n\tIngrese tiempo en meses para la fase de abandono: ", isPositive,
                                      "\n\tError. Ingrese tiempo en meses para la fase de abandono: ");
        // Has to follow the four phase readings, since it adds the values just stored. Code that
        // changes a phase later must compute the total again, or the report will show the old one.
        o.total = totalDuration(o);
    }
}

void printDurationReport(const Obra obr[])
{
    Extremes<float, std::string> duracion;
    std::cout << "\n\t\t\t\tDuración en meses de las fases de proyectos de obra"
              << "\n\t\t\t\t---------------------------------------------------" << std::endl
              << std::endl;
    std::cout << "\n   Código    "
              << "   Proyecto    \t"
              << "Fecha inicio\t"
              << "Diseño\t"
              << "  Construcción\t"
              << "  Operación\t"
              << "Abandono    "
              << " Total ";
    std::cout << "\n   ------    "
              << "-------------- \t"
              << "------------\t"
              << "------\t"
              << "  ------------\t"
              << "  ---------\t"
              << "--------    "
              << "-------";
    for (int i = 0; i < numObras; ++i) {
        const Obra& o = obr[i];
        std::cout << "\n   " << o.codigo << "     " << o.nombre << " \t" << o.mes << "/" << o.anio << "    \t";
        fixedDecimals(2);
        std::cout << o.diseno << "\t   " << o.construccion << "\t   " << o.operacion << "   \t" << o.abandono
                  << "\t     " << o.total;
        endRow();
        // Compares totals but keeps the project name, so the closing lines can name the project
        // without searching the array again. With totals 40, 52 and 52, the second project stays
        // the longest.
        duracion.test(o.total, o.nombre);
    }
    std::cout << std::endl << std::endl;
    // The two-decimal format set in the loop is still in force, so the extremes print like the
    // table's figures.
    printExtreme("\n\tEl proyecto de mayor duracion es: ", duracion.idMayor, " con ", duracion.mayor, " meses");
    waitMs(500);
    printExtreme("\n\tEl proyecto de menor duracion es: ", duracion.idMenor, " con ", duracion.menor, " meses");
    std::cout << "\n\n\t";
}

int runWorksRecord()
{
    // The null pointer means that no question comes before the reading, and true adds two line
    // ends after the report.
    return runShapeA({"\n\t\t\t\tPrograma que procesa e imprime la estructura -Obra-"
                      "\n\t\t\t\t---------------------------------------------------",
                      nullptr, [] { readWorksProjects(obras); }, [] { printDurationReport(obras); }, true});
}
