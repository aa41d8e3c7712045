// Break-even point of ten articles.
#pragma once

#include <string>

struct Equilibrio {
    std::string codigo;
    std::string nombre;
    int costoFijo = 0;
    int costoUnitario = 0;
    int precio = 0;
    float unidades = 0;
    float pesos = 0;
};

constexpr int numArticulos = 10;

extern Equilibrio articulos[numArticulos];

// Units to sell to cover the fixed cost: infinite when the price equals the
// unit cost (a floating-point division, never an integer one).
float breakEvenUnits(int costoFijo, int costoUnitario, int precio);

void readBreakEvenArticles(Equilibrio equ[]);
void printBreakEvenReport(const Equilibrio equ[]);

int runBalanceRecord();
