/*
 * Checks the printed form of factorials and the base case for n below 1.
 */
#include "factorial_recursive.hpp"

#include "shown.hpp"

#include <gtest/gtest.h>

using factorial_recursive::factorial;

namespace {

TEST(Factorial, PrintsInTheDefaultFormat)
{
    EXPECT_EQ(shown(factorial(1)), "1");
    EXPECT_EQ(shown(factorial(5)), "120");
    // Six significant digits turn 3628800 into exponent form.
    EXPECT_EQ(shown(factorial(10)), "3.6288e+06");
    EXPECT_EQ(shown(factorial(100)), "9.33262e+157");
}

TEST(Factorial, ZeroAndNegativeGiveOne)
{
    EXPECT_EQ(factorial(0), 1.0);
    EXPECT_EQ(factorial(-7), 1.0);
}

} // namespace
