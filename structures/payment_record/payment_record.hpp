// Monthly payments of thirteen customer credits.
#pragma once

#include <string>

struct Pago {
    int nit = 0;
    std::string apellidos;
    std::string genero;
    int dia = 0;
    int mes = 0;
    int anio = 0;
    int edad = 0;
    int periodos = 0;
    int valor = 0;
    float tasa = 0;
    float pago = 0;
};

constexpr int numPagos = 13;

extern Pago pagos[numPagos];

// (1 + tasa) raised to `periodos`, in single precision.
float ratePower(float tasa, int periodos);
// The fixed instalment of `valor` at `tasa` a month over `periodos` months.
float monthlyPayment(float tasa, int periodos, int valor);

// A rate the payment can be computed with: over 0, at most 0.03, and large
// enough that 1 + tasa is not 1 in single precision.
bool isValidRate(float tasa);
// A count over 0 whose power stays finite.
bool isValidPeriods(float tasa, int periodos);
// An amount over 0 whose payment stays finite.
bool isValidAmount(float tasa, int periodos, int valor);

void readCredits(Pago pag[]);
void printCreditReport(const Pago pag[]);

int runPaymentRecord();
