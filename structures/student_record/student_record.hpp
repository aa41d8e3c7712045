// Grades of the ten students of a subject.
#pragma once

#include <string>

struct Estudiante {
    int codigo = 0;
    std::string nombre;
    int edad = 0;
    float nota1 = 0;
    float nota2 = 0;
    float nota3 = 0;
    float final = 0;
    std::string estado;
};

constexpr int numEstudiantes = 10;

extern Estudiante estudiantes[numEstudiantes];
extern std::string asignatura;

// The weighted final grade: 25 %, 35 % and 40 %, added in double.
float finalGrade(float nota1, float nota2, float nota3);
// "Reprobado" below 3, "Aprobado" from 3 up.
const char* gradeStatus(float final);

void readStudents(Estudiante est[]);
void printGradeReport(const Estudiante est[]);

int runStudentRecord();
