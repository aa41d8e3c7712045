#include "advisory_objects.hpp"

#include <gtest/gtest.h>

// The largest session count of each fee whose total fits in 32 bits is taken,
// one more is refused; so are counts below 1.
TEST(SessionsFit, LargestCountPerFee)
{
    struct Case {
        int va;
        int largest;
    };
    const Case cases[] = {{50000, 42949}, {65000, 33038}, {60000, 35791}, {55000, 39045}};
    for (const auto& c : cases) {
        EXPECT_TRUE(sessionsFit(c.va, 1)) << c.va;
        EXPECT_TRUE(sessionsFit(c.va, c.largest)) << c.va;
        EXPECT_FALSE(sessionsFit(c.va, c.largest + 1)) << c.va;
        EXPECT_FALSE(sessionsFit(c.va, 0)) << c.va;
        EXPECT_FALSE(sessionsFit(c.va, -1)) << c.va;
    }
}
