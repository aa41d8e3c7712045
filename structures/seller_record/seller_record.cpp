/*
 * Reads twelve sellers and prints their payroll. A percentage bonus on sales is added to the basic
 * salary, and a deduction is taken from that sum to leave the net pay. The amounts are computed
 * while reading, in the order bonus, salary, deduction, net, and stored in the global array; the
 * report prints them as they stand.
 */
#include "seller_record.hpp"

#include "structure_frame.hpp"

#include <iostream>
#include <limits>

using namespace structure_frame;

Vendedor vendedores[numVendedores];

int salesBonus(int ventas)
{
    // The rate applies to the whole amount, not just the part over the threshold: 49999999 gives
    // 1499999 and 50000000 gives 2500000.
    const double tasa = ventas < 50000000 ? 0.03 : 0.05;
    return static_cast<int>(ventas * tasa);
}

std::int64_t accruedSalary(int basico, int ventas)
{
    // Widening basico first makes the addition 64-bit, so a sum too large for int is still exact.
    return std::int64_t{basico} + salesBonus(ventas);
}

bool isPayableSales(int basico, int ventas)
{
    // A basic salary of 2100000000 with sales of 1000000000 comes to 2150000000, over the 32-bit
    // limit of 2147483647, so those sales are refused.
    return ventas > 0 && accruedSalary(basico, ventas) <= std::numeric_limits<int>::max();
}

int socialSecurity(int sueldo)
{
    return static_cast<int>(sueldo * 0.08);
}

void readSellers(Vendedor ven[])
{
    for (int i = 0; i < numVendedores; ++i) {
        Vendedor& v = ven[i];
        recordHeading("\n\tDatos del vendedor:\t", i);
        v.codigo = readField<int>("\n\tDigite el código: ", isPositive, "\n\tError. Digite el código: ");
        v.nombre = readText("\n\tIngrese el nombre: ");
        v.dia = readField<int>("\n\tIngrese dia fecha de ingreso: ", inRange<1, 31>,
                               "\n\tError. Ingrese dia fecha de ingreso: ");
        v.mes = readField<int>("\n\tIngrese mes fecha de ingreso: ", inRange<1, 12>,
                               "\n\tError. Ingrese mes fecha de ingreso: ");
        v.anio = readField<int>("\n\tIngrese año fecha de ingreso: ", inRange<1, 2020>,
                                "\n\tError. Ingrese año fecha de ingreso: ");
        v.edad = readField<int>("\n\tDigite edad: ", isPositive, "\n\tError. Digite edad: ");
        v.basico = readField<int>("\n\tIngrese básico: ", isPositive, "\n\tError. Ingrese básico: ");
        // Basico has to be stored already, since the rule adds the bonus to it.
        v.ventas = readField<int>(
            "\n\tIngrese venta: ", [&v](int x) { return isPayableSales(v.basico, x); }, "\n\tError. Ingrese venta: ");
        v.bonifica = salesBonus(v.ventas);
        // The narrowing loses nothing because isPayableSales accepted only sums that fit an int.
        v.sueldo = static_cast<int>(accruedSalary(v.basico, v.ventas));
        v.seguridad = socialSecurity(v.sueldo);
        // For a basic salary of 1000000 and sales of 10000000: bonus 300000, salary 1300000,
        // deduction 104000, net 1196000.
        v.neto = v.sueldo - v.seguridad;
    }
}

void printPayrollReport(const Vendedor ven[])
{
    std::cout << std::endl << std::endl;
    std::cout << "\n  Código  "
              << "   Nombre    "
              << "  Ingreso    "
              << "Edad  "
              << "Básico    "
              << " Ventas \t"
              << "Bonifica    "
              << "Sueldo    "
              << "Seguridad  "
              << "  Neto  ";
    std::cout << "\n  ------  "
              << "------------ "
              << "----------   "
              << "----  "
              << "------    "
              << "--------\t"
              << "--------    "
              << "-------   "
              << "---------  "
              << "--------";
    for (int i = 0; i < numVendedores; ++i) {
        const Vendedor& v = ven[i];
        std::cout << "\n   " << v.codigo << "    " << v.nombre << "\t" << v.dia << "/" << v.mes << "/" << v.anio
                  << "   " << v.edad << "   " << v.basico << "   " << v.ventas << "\t " << v.bonifica << "    "
                  << v.sueldo << "    " << v.seguridad << "    " << v.neto;
        endRow();
    }
    std::cout << "\n\n\t";
}

int runSellerRecord()
{
    return runShapeA({"\n\t\t\tPrograma que procesa e imprime la estructura Vendedor"
                      "\n\t\t\t-----------------------------------------------------",
                      nullptr, [] { readSellers(vendedores); }, [] { printPayrollReport(vendedores); }, true});
}
