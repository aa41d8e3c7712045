// Payroll of twelve sellers.
#pragma once

#include <cstdint>
#include <string>

struct Vendedor {
    int codigo = 0;
    std::string nombre;
    int dia = 0;
    int mes = 0;
    int anio = 0;
    int edad = 0;
    int basico = 0;
    int ventas = 0;
    int bonifica = 0;
    int sueldo = 0;
    int seguridad = 0;
    int neto = 0;
};

constexpr int numVendedores = 12;

extern Vendedor vendedores[numVendedores];

// 3 % of the sales below 50000000, 5 % from there on, truncated.
int salesBonus(int ventas);
// The basic salary plus the bonus, in 64 bits.
std::int64_t accruedSalary(int basico, int ventas);
// Sales whose accrued salary still fits a 32-bit integer.
bool isPayableSales(int basico, int ventas);
// 8 % of the accrued salary, truncated.
int socialSecurity(int sueldo);

void readSellers(Vendedor ven[]);
void printPayrollReport(const Vendedor ven[]);

int runSellerRecord();
