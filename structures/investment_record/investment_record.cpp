/*
 * Reads how each company splits its investment, works out cash and the shares, and prints a table
 * with the largest and smallest investor. The reader lowers the limit for each part by what is
 * already placed, so the order of the questions is part of the calculation. The global empresas
 * carries the records from the reader to the report, which computes nothing but the extremes.
 */
#include "investment_record.hpp"

#include "structure_frame.hpp"

#include <iostream>

using namespace structure_frame;

Invierte empresas[numEmpresas];

namespace {

// From 0 to `limit`.
auto zeroUpTo(int limit)
{
    // The limit is captured by value because the returned lambda is used after this function has
    // ended; a reference would dangle.
    return [limit](int v) { return v >= 0 && v <= limit; };
}

} // namespace

float share(int parte, int total)
{
    // Without the casts, integer division would turn every part smaller than the total into 0. The
    // total must not be zero; readInvestments asks for a positive one first.
    return static_cast<float>(parte) / static_cast<float>(total);
}

void readInvestments(Invierte inv[])
{
    for (int i = 0; i < numEmpresas; ++i) {
        Invierte& e = inv[i];
        recordHeading("\n\tDatos de la empresa:\t", i);
        e.nit = readField<int>("\n\tDigite tres últimos dígitos del nit: ", inRange<100, 999>,
                               "\n\tError. Digite tres últimos dígitos del nit: ");
        e.total = readField<int>("\n\tIngrese total de inversión en millones: ", isPositive,
                                 "\n\tError. Ingrese total de inversión en millones: ");
        // From here each limit is what remains of the total. With a total of 100 and 40 in shares,
        // bonds may reach 60; with 35 in bonds, real estate may reach 25. Zero is allowed for a
        // part, and once the total is used up it is the only value left.
        e.acciones = readField<int>("\n\tDigite inversión en acciones en millones: ", zeroUpTo(e.total),
                                    "\n\tError. Digite inversión en acciones en millones: ");
        e.bonos = readField<int>("\n\tIngrese inversión en bonos en millones: ", zeroUpTo(e.total - e.acciones),
                                 "\n\tError. Ingrese inversión en bonos en millones: ");
        e.bienes = readField<int>(
            "\n\tDigite inversión en bienes raíces en millones: ", zeroUpTo(e.total - e.acciones - e.bonos),
            "\n\tError. Digite inversión en bienes raíces en millones: ");
        // Cash is the remainder and is never asked for. The limits above keep it from going below
        // zero, and the four parts add up to the total exactly: 100 - 40 - 35 - 20 leaves 5.
        e.efectivo = e.total - e.acciones - e.bonos - e.bienes;
        // The shares are stored as fractions, so 40 of 100 becomes 0.4. They depend on the amounts
        // above and must be computed again if one of those changes.
        e.pAcciones = share(e.acciones, e.total);
        e.pBonos = share(e.bonos, e.total);
        e.pBienes = share(e.bienes, e.total);
        e.pEfectivo = share(e.efectivo, e.total);
    }
}

void printInvestmentReport(const Invierte inv[])
{
    // The value type comes first and the identifier second. Both are int here, so swapping the
    // arguments of test would compile and rank the companies by nit.
    Extremes<int, int> inversion;
    std::cout << "\n\n\t\t\t\tDatos y resultados de inversión en millones de las empresas"
              << "\n\t\t\t\t-------------------------------------------------------------" << std::endl
              << std::endl;
    std::cout << "\n    Nit \t"
              << "Inversión\t"
              << "Acciones     "
              << "Bonos\t"
              << "Bienes\t"
              << "Efectivo     "
              << "%Acciones    "
              << "%Bonos    "
              << "%Bienes   "
              << "%Efectivo";
    std::cout << "\n    --- \t"
              << "---------\t"
              << "--------     "
              << "-----\t"
              << "------\t"
              << "--------     "
              << "---------    "
              << "------    "
              << "-------   "
              << "---------";
    for (int i = 0; i < numEmpresas; ++i) {
        const Invierte& e = inv[i];
        std::cout << "\n    " << e.nit << " \t " << e.total << "   \t" << e.acciones << "   \t     " << e.bonos
                  << "  \t" << e.bienes << "  \t" << e.efectivo;
        fixedDecimals(2);
        std::cout << "    \t" << e.pAcciones << "   \t   " << e.pBonos << "\t     " << e.pBienes << "  \t"
                  << e.pEfectivo;
        endRow();
        // Ranks by the total in millions, not by any of the shares.
        inversion.test(e.total, e.nit);
    }
    std::cout << std::endl << std::endl;
    printExtreme("\n\tEl nit de la empresa de mayor inversión es: ", inversion.idMayor, " con ", inversion.mayor,
                 " millones");
    waitMs(500);
    printExtreme("\n\tEl nit de la empresa de menor inversión es: ", inversion.idMenor, " con ", inversion.menor,
                 " millones");
    waitMs(500);
}

int runInvestmentRecord()
{
    // The lambdas capture nothing and reach the global array directly, which lets the runner call
    // both steps without knowing the record type.
    return runShapeB({"\n\t\t\t\tPrograma que procesa e imprime la estructura Invierte"
                      "\n\t\t\t\t---------------------------------------------------",
                      "\n\n\t\t\t\tPrograma que procesa e imprime la estructura Invierte"
                      "\n\t\t\t\t-----------------------------------------------------",
                      [] { readInvestments(empresas); }, [] { printInvestmentReport(empresas); }});
}
