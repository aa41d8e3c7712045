// Straight-line depreciation of ten articles.
#pragma once

#include <string>

struct Deprecia {
    std::string codigo;
    std::string nombre;
    int costo = 0;
    int vida = 0;
    // Costo divided by vida; mensual is a twelfth of it, so 1200 over 5 years gives 240 and 20.
    float anual = 0;
    float mensual = 0;
};

constexpr int numArticulos = 10;

extern Deprecia articulos[numArticulos];

void readArticles(Deprecia dep[]);
void printDepreciationReport(const Deprecia dep[]);

int runDepreciationRecord();
