/*
 * Collects the sales of four fuels per station, totals them, and reports the table with its
 * overall sum and average. The sum is a whole number built by addToSum, and it is followed twice:
 * readStations keeps it to refuse a sale that would push it out of range, and printStations
 * rebuilds it for the report. Both must add the same totals in the same order, or the check made
 * at input no longer covers the report.
 */
#include "station_sales.hpp"

#include "function_frame.hpp"

#include <iomanip>
#include <iostream>
#include <string>

using namespace function_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que procesa las ventas en estaciones de servicio!"
                               "\n\t----------------------------------------------------------";

constexpr const char* etiquetas[] = {"Código", "Gasolina_Corriente", "Gasolina_Extra", "Diesel", "Gas_Natural"};

constexpr const char* encabezado = "\n    No.    "
                                   "Código de  "
                                   "Gasolina   "
                                   "Gasolina  "
                                   "Combustible  "
                                   "  Gas    "
                                   " Total "
                                   "\n    caso   "
                                   "Estación   "
                                   "Corriente  "
                                   "  Extra   "
                                   "  Diesel     "
                                   "Natural  "
                                   " Venta ";
constexpr const char* subrayado = "\n    ----   "
                                  "---------  "
                                  "---------- "
                                  "--------  "
                                  "-----------  "
                                  "-------- "
                                  "-------";

// 2^63 in single precision.
constexpr float limiteSuma = 9223372036854775808.0f;

} // namespace

long long addToSum(long long suma, float total)
{
    return static_cast<long long>(static_cast<float>(suma) + total);
}

// The comparison is strict because 2^63 itself is already one above the largest long long.
bool fitsSum(long long suma, float total)
{
    return static_cast<float>(suma) + total < limiteSuma;
}

void readStations(float eser[][camposEstacion])
{
    std::string aspe;
    long long suma = 0;
    for (int i = 0; i < estaciones; ++i) {
        recordLine("\n\tCapturando datos de la estación de servicio: ", i + 1);
        aspe = etiquetas[0];
        eser[i][0] = readField("\n\tIngrese el ", aspe, isPositive);
        // A sale is refused when the running sum of the report could not hold it.
        float parcial = 0;
        for (int j = 1; j <= 4; ++j) {
            aspe = etiquetas[j];
            // The rule is built anew for each fuel, so its copy of parcial includes the fuels
            // already accepted for this station.
            eser[i][j] = readField("\n\tIngrese las ventas de ", aspe,
                                   [suma, parcial](float v) { return v > 0 && fitsSum(suma, parcial + v); });
            // Adds the fuels in the same left-to-right order as computeTotals, so the total
            // checked here matches the one in column 5.
            parcial = parcial + eser[i][j];
        }
        suma = addToSum(suma, parcial);
    }
}

void computeTotals(float eser[][camposEstacion])
{
    for (int i = 0; i < estaciones; ++i) {
        eser[i][5] = eser[i][1] + eser[i][2] + eser[i][3] + eser[i][4];
    }
}

void printStations(float eser[][camposEstacion])
{
    long long suma = 0;
    std::cout << encabezado << subrayado;
    for (int i = 0; i < estaciones; ++i) {
        rowLabel("\n    ", i + 1, "      ", "     ");
        for (int j = 0; j <= 2; ++j) {
            printCell(eser[i][j], 0, "  \t ");
        }
        for (int j = 3; j <= 5; ++j) {
            std::cout << "   ";
            // Values below 100 take up fewer characters and get a longer separator to hold the
            // columns.
            printCell(eser[i][j], 0, eser[i][j] < 100 ? "  \t" : " \t");
        }
        suma = addToSum(suma, eser[i][5]);
    }
    std::cout << subrayado << "\n\n";
    std::cout << "\n\tLa sumatoria del total de venta de las estaciones es:\t" << suma;
    waitMs(500);
    // The divisor is the station count written out, so it has to change together with estaciones.
    const float promedio = static_cast<float>(suma) / 20.0f;
    std::cout << std::endl;
    std::cout << "\n\tEl promedio del total de venta de las estaciones es:\t" << std::fixed << std::setprecision(2)
              << promedio;
}

int runStationSales()
{
    float eser[estaciones][camposEstacion];
    return runCycle("\n\tDesea procesar otro grupo de estaciones: S o  N\t", functionCycle, [&eser] {
        tablePass(eser, {titulo, "\n", "\n"}, readStations, computeTotals, printStations);
    });
}
