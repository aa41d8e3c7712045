/*
 * Checks rateAverage on both sides of its bounds: 3 and 4 open the higher band, so 2.9999 is still
 * Insuficiente, while 4.5 closes the lower one, so 4.5 is Sobresaliente and 4.50001 is already
 * Excelente.
 */
#include "student_file.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RateAverage, BoundsOfTheRule)
{
    struct Case {
        float average;
        const char* rating;
    };
    const Case cases[] = {
        {0.0f, "Insuficiente"},  {2.9f, "Insuficiente"},  {2.9999f, "Insuficiente"}, {3.0f, "Aceptable"},
        {3.9f, "Aceptable"},     {3.99999f, "Aceptable"}, {4.0f, "Sobresaliente"},   {4.5f, "Sobresaliente"},
        {4.50001f, "Excelente"}, {4.6f, "Excelente"},     {5.0f, "Excelente"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rateAverage(c.average), c.rating) << c.average;
    }
    // Typed so close to 3 that it reads as the float 3.
    EXPECT_EQ(rateAverage(2.99999999f), "Aceptable");
}

} // namespace
