/*
 * Reads thirteen customer credits and prints each with its fixed monthly payment. The rate, the
 * number of periods and the amount are checked in that order, the later rules using the answers
 * before them, so that the stored payment is a finite number. readCredits keeps that payment in
 * the global array and printCreditReport only formats it.
 */
#include "payment_record.hpp"

#include "structure_frame.hpp"

#include <cmath>
#include <iostream>

using namespace structure_frame;

Pago pagos[numPagos];

float ratePower(float tasa, int periodos)
{
    const float b = 1 + tasa;
    // Two periods are multiplied directly in single precision; other counts go through pow in
    // double and are rounded to float at the end.
    if (periodos == 2) {
        return b * b;
    }
    return static_cast<float>(std::pow(static_cast<double>(b), periodos));
}

float monthlyPayment(float tasa, int periodos, int valor)
{
    const float p = ratePower(tasa, periodos);
    // For 1000000 at 0.01 over 2 periods, p is 1.0201 and the payment about 507500 a month. A p of
    // exactly 1 would make the divisor zero, which isValidRate rules out.
    return ((p * tasa) * static_cast<float>(valor)) / (p - 1);
}

bool isValidRate(float tasa)
{
    // The upper limit is compared in double: 0.03 held as a float is slightly below the double
    // 0.03, so that entry passes. A rate such as 0.00000001 fails the last test because 1 plus it
    // rounds to 1.
    return tasa > 0 && static_cast<double>(tasa) <= 0.03 && 1 + tasa != 1.0f;
}

bool isValidPeriods(float tasa, int periodos)
{
    // At 0.03 a count of 4000 is refused, as the power goes past the largest float, about 3.4e38.
    return periodos > 0 && std::isfinite(ratePower(tasa, periodos));
}

bool isValidAmount(float tasa, int periodos, int valor)
{
    // A finite power is not enough: its product with the amount can still overflow before the
    // division brings it down.
    return valor > 0 && std::isfinite(monthlyPayment(tasa, periodos, valor));
}

void readCredits(Pago pag[])
{
    for (int i = 0; i < numPagos; ++i) {
        Pago& p = pag[i];
        recordHeading("\n\tDatos del registro:\t", i);
        p.nit = readField<int>("\n\tDigite 4 últimos dígitos del nit o cédula: ", inRange<1001, 9999>,
                               "\n\tError. Digite 4 últimos dígitos del nit o cédula: ");
        p.apellidos = readText("\n\tIngrese apellidos: ");
        p.genero =
            readValidatedText("\n\tDigite el género F o M: ", isGenderLetter, "\n\tError. Digite el género F o M: ");
        p.edad = readField<int>("\n\tDigite edad: ", inRange<1, 120>, "\n\tError. Digite edad: ");
        p.dia = readField<int>("\n\tIngrese dia fecha del crédito: ", inRange<1, 31>,
                               "\n\tError. Ingrese dia fecha del crédito: ");
        p.mes = readField<int>("\n\tDigite mes fecha del crédito: ", inRange<1, 12>,
                               "\n\tError. Ingrese mes fecha del crédito: ");
        p.anio = readField<int>("\n\tIngrese año fecha del crédito: ", inRange<1, 2020>,
                                "\n\tError. Ingrese año fecha del crédito: ");
        // Rate, periods and amount must be read in this order, since the next two rules read
        // fields already stored in p.
        p.tasa = readField<float>("\n\tDigite tasa de interés mensual: ", isValidRate,
                                  "\n\tError. Digite tasa de interés mensual: ");
        p.periodos = readField<int>(
            "\n\tIngrese número de periodos mensuales: ", [&p](int v) { return isValidPeriods(p.tasa, v); },
            "\n\tError. Ingrese número de periodos mensuales: ");
        p.valor = readField<int>(
            "\n\tDigite valor del crédito: ", [&p](int v) { return isValidAmount(p.tasa, p.periodos, v); },
            "\n\tError. Digite valor del crédito: ");
        p.pago = monthlyPayment(p.tasa, p.periodos, p.valor);
    }
}

void printCreditReport(const Pago pag[])
{
    std::cout << "\n\t\t\t\tDatos del crédito de los usuarios o clientes"
              << "\n\t\t\t\t--------------------------------------------" << std::endl
              << std::endl;
    std::cout << "\n   Nit     "
              << "   Apellidos   \t"
              << "Género\t"
              << "Edad\t"
              << "Fecha crédito\t"
              << "Interés\t"
              << "  Periodos     "
              << "  Crédito \t"
              << "  Pago  ";
    std::cout << "\n   ----    "
              << "---------------\t"
              << "------\t"
              << "----\t"
              << "-------------\t"
              << "-------\t"
              << "  --------     "
              << "----------\t"
              << "--------";
    for (int i = 0; i < numPagos; ++i) {
        const Pago& p = pag[i];
        std::cout << "\n   " << p.nit << "    " << p.apellidos << "  \t" << p.genero << "\t" << p.edad << "\t" << p.dia
                  << "/" << p.mes << "/" << p.anio << "\t";
        // Three decimals let a rate of 0.025 show in full; the later switch to none rounds the
        // payment to whole units.
        fixedDecimals(3);
        std::cout << p.tasa << "\t  ";
        fixedDecimals(0);
        std::cout << p.periodos << "    \t" << p.valor << "\t " << p.pago;
        endRow();
    }
    std::cout << "\n\n\t";
}

int runPaymentRecord()
{
    return runShapeA({"\n\t\t\t\tPrograma que procesa e imprime la estructura Pago"
                      "\n\t\t\t\t-------------------------------------------------",
                      nullptr, [] { readCredits(pagos); }, [] { printCreditReport(pagos); }, true});
}
