/*
 * Checks the bonus rate just below its bound, exactly on it and well to either side.
 */
#include "staff_hierarchy.hpp"

#include <gtest/gtest.h>

TEST(SellerBonus, ThreePercentBelowTenMillionFiveFromThere)
{
    struct Case {
        double ventas;
        double bonificacion;
    };
    const Case cases[] = {
        {1.0, 0.03},
        {9999999.0, 299999.97},
        {10000000.0, 500000.0},
        {20000000.0, 1000000.0},
    };
    for (const auto& c : cases) {
        // Allows a few units of rounding, since 0.03 has no exact binary form.
        EXPECT_DOUBLE_EQ(sellerBonus(c.ventas), c.bonificacion) << c.ventas;
    }
}
