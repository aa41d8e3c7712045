#include "grade_stats.hpp"

#include "cycle.hpp"
#include "loop_frame.hpp"

#include <iomanip>
#include <iostream>

using namespace loop_frame;

namespace {

constexpr const char* titulo = "\n\tPrograma que calcula las estadísticas de nota final de un grupo!"
                               "\n\t----------------------------------------------------------------";

int readCount()
{
    return readAfterWait<int>(
        "\n\tDigite el número de estudiantes a procesar:  ", [](int num) { return num >= 1 && num <= 50; },
        "\n\tError. Digite el número de estudiantes a procesar:  ", 500);
}

void printListHeader()
{
    std::cout << std::endl
              << "\n\tDigite nombre y nota final entre 0 y 5 de cada estudiante\n"
              << "\n\tNo.\t"
              << "Estudiante\t"
              << "Nota final"
              << "\n\t---\t"
              << "----------\t"
              << "----------\n";
}

// One numbered line per student: the name, then the grade until it is valid.
void readGrades(int num, Grupo& grupo)
{
    for (int i = 1; i <= num; ++i) {
        std::cout << "\t" << i << "\t";
        const std::string nomes = readWord();
        // Only a grade from 0 to 5 gets past this line, which addGrade counts on because it checks
        // nothing itself.
        const float nota = readUntil<float>([](float n) { return n >= 0.0f && n <= 5.0f; }, "Error. Nota final: ", 500);
        addGrade(grupo, nomes, nota);
        waitMs(500);
    }
}

void printReport(int num, const Grupo& grupo)
{
    // readCount accepts no less than 1, so the divisor is never 0.
    const float promedio = grupo.suma / static_cast<float>(num);
    std::cout << std::endl
              << "\n\tReporte de los cálculos estadísticos"
              << "\n\t------------------------------------"
              << "\n\tCantidad de estudiantes procesados:\t" << num << "\n\tEstudiante con menor nota:\t\t"
              << grupo.nomen << "  \t" << grupo.menor << "\n\tEstudiante con mayor nota:\t\t" << grupo.nomay << "  \t"
              << grupo.mayor << "\n\tNota promedio del grupo:  \t\t" << std::fixed << std::setprecision(2) << promedio
              << "\n\tEstudiantes reprobados:   \t\t" << grupo.reprobados << "\n\tEstudiante aprobados:     \t\t"
              << num - grupo.reprobados;
}

} // namespace

void addGrade(Grupo& grupo, const std::string& nomes, float nota)
{
    grupo.suma = grupo.suma + nota;
    // The strict comparison means that on a tie the student entered first keeps the place.
    if (grupo.menor > nota) {
        grupo.menor = nota;
        grupo.nomen = nomes;
    }
    // A separate test rather than an else, because the first grade must become both lowest and
    // highest. With grades 4 and then 2, the first sets both extremes to 4 and the second lowers
    // only the minimum; the sum is 6, the average 3, and one student has failed.
    if (nota > grupo.mayor) {
        grupo.mayor = nota;
        grupo.nomay = nomes;
    }
    // Only failures are counted; the report gets the passes by subtracting them from the group
    // size.
    if (nota < 3.0f) {
        ++grupo.reprobados;
    }
}

int runGradeStats()
{
    constexpr Cycle cycle{.errorWait = 500, .closing = "\n\t"};
    return runCycle("\n\n\tDesea procesar otro grupo de estudiantes S o N:\t", cycle, [] {
        printOpening(titulo);
        Grupo grupo;
        const int num = readCount();
        printListHeader();
        readGrades(num, grupo);
        printReport(num, grupo);
    });
}
