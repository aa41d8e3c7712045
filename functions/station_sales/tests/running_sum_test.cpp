/*
 * Pins down the running sum of the station report: where it truncates, what single precision
 * loses, and which values fitsSum must refuse before addToSum may convert them.
 */
#include "station_sales.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Step {
    long long suma;
    float total;
    long long expected;
};

// The third case, 1900 + 100.7 = 2000.7, must give 2000, and starting from 0 a total of 0.5 must
// leave the sum at 0.
TEST(RunningSum, TruncatesTheSumAtEachStep)
{
    const Step steps[] = {
        {0, 100.7f, 100},
        {100, 100.7f, 200},
        {1900, 100.7f, 2000},
        {0, 99.6f, 99},
        {0, 0.5f, 0},
        // 2^24 + 1 has no single-precision value: the carried sum loses it.
        {16777217, 1.0f, 16777216},
        {16777217, 2.0f, 16777218},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(addToSum(step.suma, step.total), step.expected) << step.suma << " + " << step.total;
    }
}

TEST(RunningSum, TwentyTotalsOfTenAndAHalfGiveTwoHundred)
{
    long long suma = 0;
    for (int i = 0; i < 20; ++i) {
        // Each step loses its half: 0 + 10.5 is kept as 10, then 20.5 as 20, and so on up to 200
        // instead of 210.
        suma = addToSum(suma, 10.5f);
    }
    EXPECT_EQ(suma, 200);
}

TEST(RunningSum, HoldsEverySumBelowTwoToTheSixtyThree)
{
    const float limit = std::ldexp(1.0f, 63);
    // Floats just under 2^63 are 2^39 apart, so this is 2^63 - 2^39, the largest float the sum can
    // take.
    const float below = std::nextafter(limit, 0.0f);
    EXPECT_TRUE(fitsSum(0, below));
    EXPECT_EQ(addToSum(0, below), 9223371487098961920LL);
    EXPECT_FALSE(fitsSum(0, limit));
    EXPECT_FALSE(fitsSum(9223371487098961920LL, below));
    EXPECT_FALSE(fitsSum(0, std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(fitsSum(0, std::numeric_limits<float>::max()));
    // A small total is lost in a sum this large, and still fits.
    EXPECT_TRUE(fitsSum(9223371487098961920LL, 4.0f));
}

} // namespace
