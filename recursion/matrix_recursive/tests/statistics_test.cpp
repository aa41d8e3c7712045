#include "matrix_recursive.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace mr = matrix_recursive;

namespace {

// A matrix of one value with one element changed, its statistics reset as
// each cycle resets them, and the printing kept off the test's output.
class Statistics : public ::testing::Test {
protected:
    void fill(int value, int last)
    {
        for (auto& row : mr::matrix) {
            for (int& v : row) {
                v = value;
            }
        }
        mr::matrix[mr::rows - 1][mr::columns - 1] = last;
        mr::sum = 0;
        mr::minimum = 100;
        mr::maximum = 10;
        mr::average = 0;
    }
    void SetUp() override { saved = std::cout.rdbuf(screen.rdbuf()); }
    void TearDown() override { std::cout.rdbuf(saved); }

    std::ostringstream screen;
    std::streambuf* saved = nullptr;
};

TEST_F(Statistics, AllTensAreBothExtremes)
{
    fill(10, 10);
    mr::printMatrixIterative();
    mr::printMatrixRecursive(mr::rows, mr::columns);
    EXPECT_EQ(mr::minimum, 10);
    EXPECT_EQ(mr::maximum, 10);
    EXPECT_EQ(mr::sum, 500);
    EXPECT_EQ(mr::average, 10.0f);
}

TEST_F(Statistics, AverageInSinglePrecision)
{
    fill(55, 36); // 49 x 55 + 36 = 2731
    mr::printMatrixIterative();
    mr::printMatrixRecursive(mr::rows, mr::columns);
    EXPECT_EQ(mr::minimum, 36);
    EXPECT_EQ(mr::maximum, 55);
    EXPECT_EQ(mr::sum, 2731);
    std::ostringstream shown;
    shown << mr::average;
    EXPECT_EQ(shown.str(), "54.62");
}

} // namespace
