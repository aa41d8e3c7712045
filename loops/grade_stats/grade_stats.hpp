// Grade statistics of a group, updated as each grade is read.
#pragma once

#include <limits>
#include <string>

// The extremes start outside 0 to 5, so the first grade sets both.
struct Grupo {
    float menor = std::numeric_limits<float>::infinity();
    std::string nomen;
    float mayor = -std::numeric_limits<float>::infinity();
    std::string nomay;
    float suma = 0.0f;
    int reprobados = 0;
};

// Adds one valid grade: the sum, the strict extremes and the failed count
// (a grade of exactly 3 passes).
void addGrade(Grupo& grupo, const std::string& nomes, float nota);

int runGradeStats();
