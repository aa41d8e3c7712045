/*
 * Asks for a subject and ten student records, works out each weighted grade and its pass or fail
 * word, and prints them as a table. runStudentRecord hands these steps to runShapeA as callbacks,
 * which share the global array and the subject name. Reading has to come before the report,
 * because the report prints the stored grade and status and computes nothing itself.
 */
#include "student_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Estudiante estudiantes[numEstudiantes];
std::string asignatura;

namespace {

// Both ends pass, so 0 and 5 are valid grades; NaN fails the comparisons and is refused.
bool isGrade(float v)
{
    return v >= 0.0f && v <= 5.0f;
}

void askSubject()
{
    asignatura = readText("\n\tIngrese nombre de asignatura: ");
}

} // namespace

float finalGrade(float nota1, float nota2, float nota3)
{
    // Working in double leaves a single rounding to float at the end. The weights add up to 1, so
    // the result stays on the 0 to 5 scale: grades 4, 3 and 5 give 1 + 1.05 + 2 = 4.05.
    return static_cast<float>(static_cast<double>(nota1) * 0.25 + static_cast<double>(nota2) * 0.35 +
                              static_cast<double>(nota3) * 0.4);
}

const char* gradeStatus(float final)
{
    // The unrounded grade is compared, so 2.996 is "Reprobado" although it reads 3.00 with two
    // decimals.
    return final < 3.0f ? "Reprobado" : "Aprobado";
}

void readStudents(Estudiante est[])
{
    // The parameter is a plain pointer with no length, so the caller must pass at least
    // numEstudiantes elements.
    for (int i = 0; i < numEstudiantes; ++i) {
        Estudiante& e = est[i];
        recordHeading("\n\tDatos del estudiante:\t", i);
        e.codigo = readField<int>("\n\tDigite el código: ", isPositive, "\n\tError. Digite el código: ");
        e.nombre = readText("\n\tIngrese el nombre: ");
        e.edad = readField<int>("\n\tDigite edad: ", isPositive, "\n\tError. Digite edad: ");
        e.nota1 = readField<float>("\n\tIngrese nota 1: ", isGrade, "\n\tError. Ingrese nota 1: ");
        e.nota2 = readField<float>("\n\tIngrese nota 2: ", isGrade, "\n\tError. Ingrese nota 2: ");
        e.nota3 = readField<float>("\n\tIngrese nota 3: ", isGrade, "\n\tError. Ingrese nota 3: ");
        // Needs the three grades above, and the status below needs this result.
        e.final = finalGrade(e.nota1, e.nota2, e.nota3);
        e.estado = gradeStatus(e.final);
    }
}

void printGradeReport(const Estudiante est[])
{
    std::cout << "\n\tReporte de notas de la asignatura:  " << asignatura
              << "\n\t-------------------------------------------------" << std::endl
              << std::endl;
    std::cout << "\n  Código  "
              << "   Nombre    "
              << "Edad\t"
              << "Nota1\t"
              << "Nota2\t"
              << "Nota3\t"
              << "Nota \t"
              << " Valora  ";
    std::cout << "\n  Cédula  "
              << " Estudiante  "
              << "Años\t"
              << " 25% \t"
              << " 35% \t"
              << " 40% \t"
              << "Final\t"
              << " Estado  ";
    std::cout << "\n  ------  "
              << "------------ "
              << "----\t"
              << "-----\t"
              << "-----\t"
              << "-----\t"
              << "-----\t"
              << "---------";
    for (int i = 0; i < numEstudiantes; ++i) {
        const Estudiante& e = est[i];
        std::cout << "\n  " << e.codigo << "    " << e.nombre << "\t" << e.edad << "\t";
        fixedDecimals(2);
        std::cout << e.nota1 << "\t" << e.nota2 << "\t" << e.nota3 << "\t" << e.final << "\t" << e.estado;
        endRow();
    }
    std::cout << "\n\n\t";
}

int runStudentRecord()
{
    return runShapeA({"\n\tPrograma que procesa e imprime la estructura Estudiante"
                      "\n\t-------------------------------------------------------",
                      askSubject, [] { readStudents(estudiantes); }, [] { printGradeReport(estudiantes); }, true});
}
