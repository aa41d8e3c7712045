/*
 * Checks the distance formula and the running statistics, comparing text with four decimals, the
 * precision that the table prints.
 */
#include "stopping_distance.hpp"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

using namespace array_frame;

namespace {

std::string fixed4(float value)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(4) << value;
    return out.str();
}

} // namespace

TEST(StoppingDistance, DistancesOfTheSlowestMiddleAndFastestSpeeds)
{
    EXPECT_EQ(fixed4(stoppingDistance(10)), "0.5882");
    EXPECT_EQ(fixed4(stoppingDistance(50)), "14.7059");
    EXPECT_EQ(fixed4(stoppingDistance(99)), "57.6529");
}

TEST(StoppingDistance, ExtremesReplaceTheirStartingValues)
{
    Estadistica est{100, 0};
    for (int velo : {99, 10, 99, 10}) {
        addValue(est, velo);
    }
    EXPECT_EQ(est.menor, 10);
    EXPECT_EQ(est.mayor, 99);
    // Replaces the 218 summed by the loop, so that the average over twenty is 1087 / 20 = 54.35.
    est.suma = 1087;
    EXPECT_EQ(fixed4(averageOf(est, cantidad)), "54.3500");
}
