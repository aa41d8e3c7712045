// Investment portfolios of ten companies, in millions.
#pragma once

struct Invierte {
    int nit = 0;
    int total = 0;
    int acciones = 0;
    int bonos = 0;
    int bienes = 0;
    int efectivo = 0;
    float pAcciones = 0;
    float pBonos = 0;
    float pBienes = 0;
    float pEfectivo = 0;
};

constexpr int numEmpresas = 10;

extern Invierte empresas[numEmpresas];

// The part's share of the total, a fraction from 0 to 1.
float share(int parte, int total);

void readInvestments(Invierte inv[]);
void printInvestmentReport(const Invierte inv[]);

int runInvestmentRecord();
