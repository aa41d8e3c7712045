// Liquidity indicators of twelve companies, in millions of pesos.
#pragma once

struct Liquidez {
    int nit = 0;
    int activos = 0;
    int inventarios = 0;
    int pasivos = 0;
    int capitalNeto = 0;
    float razonCorriente = 0;
    float pruebaAcida = 0;
};

constexpr int numEmpresas = 12;

extern Liquidez empresas[numEmpresas];

void readLiquidityData(Liquidez liq[]);
void printLiquidityReport(const Liquidez liq[]);

int runLiquidityRecord();
