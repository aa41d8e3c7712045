// Student records in "estudiante.txt".
#pragma once

#include <string>

struct StudentRecord {
    int codigo = 0;
    std::string nombres;
    std::string apellidos;
    int edad = 0;
    std::string carrera;
    int semestre = 0;
    float promedio = 0;
    std::string valoracion;
};

// The current-record buffer.
extern StudentRecord estudiante;

// The rating word of an average from 0 to 5.
std::string rateAverage(float nupro);

void viewStudentRecords();
void searchStudentRecord();
void modifyStudentRecord();
void deleteStudentRecord();
void addStudentRecord();

int runStudentFile();
