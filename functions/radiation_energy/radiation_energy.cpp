/*
 * Draws random wavelengths, computes the frequency and photon energy of each, and prints them as a
 * table. There are no figures to type, so the pass calls openPass and its three steps directly
 * instead of going through tablePass. Each step depends on the column filled before it:
 * wavelength, then frequency, then energy.
 */
#include "radiation_energy.hpp"

#include "function_frame.hpp"

#include <cstdlib>
#include <iostream>

using namespace function_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que calcula la frecuencia y energía de radiación!"
                               "\n\t----------------------------------------------------------";

constexpr const char* encabezado = "\n\tNo. \t"
                                   "Longitud de\t"
                                   "Frecuencia de\t\t"
                                   "Energía fotón"
                                   "\n\tcaso\t"
                                   "onda en nm \t"
                                   "  onda en hz \t\t"
                                   "en Joules (J)";
constexpr const char* subrayado = "\n\t----\t"
                                  "-----------\t"
                                  "-------------\t\t"
                                  "-------------";

// The speed of light in nm/s and Planck's constant in J s.
constexpr double luz = 3e17;
constexpr double planck = 6.626e-34;

} // namespace

void generateWavelengths(float enra[][camposRadiacion])
{
    waitMs(500);
    seedRandom();
    for (int i = 0; i < longitudes; ++i) {
        // The remainder runs from 0 to 389, so wavelengths are whole numbers from 390 to 779 nm
        // and the division by them is always defined.
        enra[i][0] = static_cast<float>(std::rand() % 390 + 390);
    }
}

void computeRadiation(float enra[][camposRadiacion])
{
    waitMs(500);
    for (int i = 0; i < longitudes; ++i) {
        // For 500 nm, 3e17 / 500 gives 6e14 Hz, and 6e14 * 6.626e-34 gives about 3.98e-19 J. Both
        // products are formed in double and narrowed when stored.
        enra[i][1] = static_cast<float>(luz / enra[i][0]);
        enra[i][2] = static_cast<float>(static_cast<double>(enra[i][1]) * planck);
    }
}

void printRadiation(float enra[][camposRadiacion])
{
    waitMs(500);
    std::cout << encabezado << subrayado;
    for (int i = 0; i < longitudes; ++i) {
        rowLabel("\n\t", i + 1, "\t  ");
        for (int j = 0; j < camposRadiacion; ++j) {
            // printCell would force fixed notation, where an energy near 4e-19 shows as zeros at a
            // few decimals. The cell is written directly instead, so the wait has to be explicit.
            std::cout << enra[i][j] << "\t\t";
            waitMs(500);
        }
    }
    std::cout << subrayado;
}

int runRadiationEnergy()
{
    float enra[longitudes][camposRadiacion];
    return runCycle("\n\tDesea realizar otro cálculo: S o  N\t", functionCycle, [&enra] {
        openPass(enra, titulo);
        std::cout << std::endl;
        generateWavelengths(enra);
        // Adds to the wait that opens computeRadiation, making one second between the two steps.
        waitMs(500);
        computeRadiation(enra);
        waitMs(500);
        printRadiation(enra);
        std::cout << std::endl;
    });
}
