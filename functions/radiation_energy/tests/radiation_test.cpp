/*
 * Checks computeRadiation against known frequencies and energies, including both ends of the range
 * that generateWavelengths can draw, 390 and 779 nm.
 */
#include "radiation_energy.hpp"

#include "shown.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ComputeRadiation, FrequencyInDoubleStoredAsFloatAndEnergyFromIt)
{
    struct Row {
        float nm;
        const char* frecuencia;
        const char* energia;
    };
    const Row rows[] = {
        {500, "6e+14", "3.9756e-19"},
        {390, "7.69231e+14", "5.09692e-19"},
        {779, "3.85109e+14", "2.55173e-19"},
    };
    float enra[longitudes][camposRadiacion] = {};
    for (int i = 0; i < longitudes; ++i) {
        // The three cases repeat down the table, so all twenty rows hold a nonzero wavelength and
        // a loop that stopped early would leave zeros that fail the checks.
        enra[i][0] = rows[i % 3].nm;
    }
    computeRadiation(enra);
    for (int i = 0; i < longitudes; ++i) {
        const Row& row = rows[i % 3];
        EXPECT_EQ(shown(enra[i][0]), shown(row.nm));
        EXPECT_EQ(shown(enra[i][1]), row.frecuencia) << row.nm;
        EXPECT_EQ(shown(enra[i][2]), row.energia) << row.nm;
        // The energy comes from the stored single-precision frequency.
        EXPECT_EQ(enra[i][2], static_cast<float>(static_cast<double>(enra[i][1]) * 6.626e-34));
    }
}

} // namespace
