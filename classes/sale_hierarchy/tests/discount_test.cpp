/*
 * Checks the discount on both sides of its bound and where truncation shows.
 */
#include "sale_hierarchy.hpp"

#include <climits>
#include <gtest/gtest.h>

// 5 % below 1000000 and 10 % from there on, truncated toward zero.
TEST(CashDiscount, RateBoundAndTruncation)
{
    struct Case {
        int to;
        int descuento;
    };
    // 19 gives 0.95, cut to 0; INT_MAX gives 214748364.7, cut to 214748364.
    const Case cases[] = {
        {19, 0}, {20, 1}, {999999, 49999}, {1000000, 100000}, {1000009, 100000}, {INT_MAX, 214748364},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cashDiscount(c.to), c.descuento) << c.to;
    }
}
