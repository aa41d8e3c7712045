/*
 * Checks the extremes, sum and average of energy changes, including input without a positive value
 * and changes that cancel out.
 */
#include "thermo_first_law.hpp"

#include "shown.hpp"

#include <gtest/gtest.h>

using namespace array_frame;

TEST(ThermoFirstLaw, GreatestOfChangesThatAreAllNegative)
{
    // A greatest value that started at 0 would survive this input; the start of -400 lets -1 win.
    const int Enin[cantidad] = {-5,  -19, -1,  -3,  -7,  -2,  -19, -1,  -4, -6, -8, -9, -10,
                                -11, -12, -13, -14, -15, -16, -17, -18, -2, -3, -4, -5};
    const Estadistica est = gatherStatistics(Enin, cantidad);
    EXPECT_EQ(est.mayor, -1);
    EXPECT_EQ(est.menor, -19);
}

TEST(ThermoFirstLaw, ExtremesOfTheWidestChanges)
{
    // The other 23 elements stay 0, so 19 and -19 cancel in the sum.
    int Enin[cantidad] = {};
    Enin[3] = 19;
    Enin[17] = -19;
    const Estadistica est = gatherStatistics(Enin, cantidad);
    EXPECT_EQ(est.mayor, 19);
    EXPECT_EQ(est.menor, -19);
    EXPECT_EQ(est.suma, 0);
    EXPECT_EQ(shown(averageOf(est, cantidad)), "0");
}

TEST(ThermoFirstLaw, AverageInTheDefaultFormat)
{
    EXPECT_EQ(shown(averageOf(Estadistica{0, 0, 12}, cantidad)), "0.48");
    EXPECT_EQ(shown(averageOf(Estadistica{0, 0, -30}, cantidad)), "-1.2");
}
