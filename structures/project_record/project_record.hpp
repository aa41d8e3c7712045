// Profit and profitability of eight projects, in millions of pesos.
#pragma once

#include <string>

struct Proyecto {
    std::string codigo;
    int costo = 0;
    int ingreso = 0;
    int beneficio = 0;
    float rentabilidad = 0;
};

constexpr int numProyectos = 8;

extern Proyecto proyectos[numProyectos];

// A fraction shown as a percentage.
float percentage(float fraccion);

void readProjects(Proyecto pro[]);
void printProfitabilityReport(const Proyecto pro[]);

int runProjectRecord();
