/*
 * Reads the tax percentages of twelve countries into a global array, then prints them as a table
 * with the highest, lowest and mean ingresoFiscal. Each percentage is limited by what the earlier
 * ones leave of 100, so the order of the questions is part of the validation. runTaxRecord hands
 * both steps to runShapeB, which calls the reading before the report.
 */
#include "tax_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Fiscal paises[numPaises];

namespace {

// Over 0 and at most `limit`.
auto overZeroUpTo(float limit)
{
    // The limit is captured by value because the rule is used after this function has returned.
    return [limit](float v) { return v > 0 && v <= limit; };
}

// From 0 to `limit`.
auto zeroUpTo(float limit)
{
    // Zero is accepted so that a field with no room left still has one valid answer.
    return [limit](float v) { return v >= 0 && v <= limit; };
}

// Taxes on income and profits: with no room left the field is not asked.
float readIncomeTax(float limit)
{
    // With a limit of 0, overZeroUpTo would accept no number at all, so the question could not be
    // answered. For example, 60 and 40 leave 0: this returns 0, and the next field then accepts
    // only 0.
    if (limit <= 0) {
        return 0;
    }
    return readField<float>("\n\tDigite % impuestos de rentas y ganancias: ", overZeroUpTo(limit),
                            "\n\tError. Digite % impuestos de rentas y ganancias: ");
}

} // namespace

float roomAfter(float ingresoFiscal)
{
    return 100 - ingresoFiscal;
}

float roomAfter(float ingresoFiscal, float impuestoBienes)
{
    return roomAfter(ingresoFiscal) - impuestoBienes;
}

float roomAfter(float ingresoFiscal, float impuestoBienes, float impuestoRenta)
{
    // The overloads build on each other, so this starts from the same rounded value that limited
    // impuestoRenta, and accepted input cannot take it below 0. With 40, 35 and 25 the room goes
    // 60, 25, 0.
    return roomAfter(ingresoFiscal, impuestoBienes) - impuestoRenta;
}

void readFiscalData(Fiscal fis[])
{
    for (int i = 0; i < numPaises; ++i) {
        Fiscal& f = fis[i];
        recordHeading("\n\tDatos del país:  ", i);
        f.pais = readText("\n\tIngrese nombre del país: ");
        f.capital = readText("\n\tDigite la capital: ");
        f.ingresoFiscal = readField<float>("\n\tDigite % ingresos fiscales totales: ", overZeroUpTo(100),
                                           "\n\tError. Digite % ingresos fiscales totales: ");
        f.impuestoBienes =
            readField<float>("\n\tIngrese % impuestos de bienes y servicios: ", zeroUpTo(roomAfter(f.ingresoFiscal)),
                             "\n\tError. Ingrese % impuestos de bienes y servicios: ");
        f.impuestoRenta = readIncomeTax(roomAfter(f.ingresoFiscal, f.impuestoBienes));
        f.seguridadSocial = readField<float>("\n\tIngrese % contribuciones a la seguridad social: ",
                                             zeroUpTo(roomAfter(f.ingresoFiscal, f.impuestoBienes, f.impuestoRenta)),
                                             "\n\tError. Ingrese % contribuciones a la seguridad social: ");
    }
}

void printFiscalReport(const Fiscal fis[])
{
    // Created anew on each call, so a further cycle does not compare against the extremes of the
    // previous one.
    Extremes<float, std::string> ingreso;
    float suma = 0.0f;
    std::cout << "\n\n\t\t\t\tDatos y resultados de la estructura fiscal como %PIB"
              << "\n\t\t\t\t----------------------------------------------------\n";
    std::cout << "\n\tNro.\t"
              << "  Nombre  \t"
              << "  Capital \t"
              << "Ingreso\t"
              << "Impuesto bienes\t"
              << "Impuesto renta\t"
              << " Contribución a \t";
    std::cout << "\n\tItem\t"
              << " del país \t"
              << " del país \t"
              << "Fiscal \t"
              << "  y servicios  \t"
              << "  y ganancias \t"
              << "seguridad social\t";
    std::cout << "\n\t----\t"
              << "----------\t"
              << "----------\t"
              << "-------\t"
              << "---------------\t"
              << "--------------\t"
              << "------------------";
    for (int i = 0; i < numPaises; ++i) {
        const Fiscal& f = fis[i];
        std::cout << "\n\t" << i + 1 << "\t" << f.pais << "   \t" << f.capital << "    \t";
        fixedDecimals(2);
        std::cout << f.ingresoFiscal << "    \t" << f.impuestoBienes << "\t  " << f.impuestoRenta << "   \t"
                  << f.seguridadSocial;
        endRow();
        ingreso.test(f.ingresoFiscal, f.pais);
        suma += f.ingresoFiscal;
    }
    // The sum is widened to double for the division and the quotient rounded back to float. The
    // divisor is numPaises written out as a literal, so a change to the array size has to be made
    // here too.
    const float promedio = static_cast<float>(static_cast<double>(suma) / 12.0);
    printExtreme("\n\n\tEl país con mayor % de ingreso fiscal es: ", ingreso.idMayor, " con ", ingreso.mayor, " %");
    waitMs(500);
    printExtreme("\n\tEl país con menor % ingreso fiscal es: ", ingreso.idMenor, " con ", ingreso.menor, " %");
    waitMs(500);
    std::cout << "\n\tEl promedio del % de ingreso fiscal es: ";
    fixedDecimals(2);
    std::cout << promedio << " %";
    waitMs(500);
}

int runTaxRecord()
{
    // The lambdas capture nothing, which lets them convert to the plain function pointers of the
    // shape; they reach paises because it is global. The temporary shape lives until runShapeB
    // returns.
    return runShapeB({"\n\t\t\t\tPrograma que procesa e imprime la estructura Fiscal"
                      "\n\t\t\t\t    Datos como % del producto interno bruto PIB    "
                      "\n\t\t\t\t---------------------------------------------------",
                      "\n\n\t\t\t\tPrograma que procesa e imprime la estructura Fiscal"
                      "\n\t\t\t\t     Datos como % del producto interno bruto PIB     "
                      "\n\t\t\t\t---------------------------------------------------",
                      [] { readFiscalData(paises); }, [] { printFiscalReport(paises); }});
}
