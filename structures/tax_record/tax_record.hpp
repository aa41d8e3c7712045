// Tax structure of twelve countries, as % of the gross domestic product.
#pragma once

#include <string>

struct Fiscal {
    std::string pais;
    std::string capital;
    float ingresoFiscal = 0;
    float impuestoBienes = 0;
    float impuestoRenta = 0;
    float seguridadSocial = 0;
};

constexpr int numPaises = 12;

extern Fiscal paises[numPaises];

// What is left of 100 % after the parts read so far, in single precision.
float roomAfter(float ingresoFiscal);
float roomAfter(float ingresoFiscal, float impuestoBienes);
float roomAfter(float ingresoFiscal, float impuestoBienes, float impuestoRenta);

void readFiscalData(Fiscal fis[]);
void printFiscalReport(const Fiscal fis[]);

int runTaxRecord();
