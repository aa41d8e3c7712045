// Ten credit applicants read from the keyboard, shown as a table and
// written to "informe.txt".
#pragma once

#include <string>

struct CreditRecord {
    int nit = 0;
    std::string nombres;
    std::string apellidos;
    int edad = 0;
    std::string genero;
    int prestamo = 0;
    int plazo = 0;
};

constexpr int numRegistros = 10;

extern CreditRecord registros[numRegistros];

// Each takes the address of the ten records.
void readCreditRecords(CreditRecord* regis);
void showCreditRecords(const CreditRecord* regis);
void writeCreditReport(const CreditRecord* regis);

int runReportWriter();
