/*
 * Checks the numeric details of the determinant, the cofactors and the zero rule where rounding or
 * the sign of zero matters. Comparisons are exact, without a tolerance.
 */
#include "determinant3x3.hpp"
#include "matrix_inverse.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace matrix_frame;

// In single precision the grouping of the expansion decides the last bits:
// (a - b) + c gives -6.8790130615234375 here, a - (b - c) -6.879005432128906.
TEST(Determinant, KeepsTheGroupingOfTheExpansion)
{
    const float m[3][3] = {{3.0f, 8.0f, -7.7f}, {-0.6f, -5.1f, 0.9f}, {1.5f, -9.7f, -5.7f}};
    EXPECT_EQ(determinant3x3(m), -6.8790130615234375f);
}

TEST(Determinant, OfASingularMatrixIsZero)
{
    // The minors are -3, -6 and -3, so the expansion is (-3 + 12) - 9 = 0, with no rounding at
    // these small whole numbers.
    const float m[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    EXPECT_EQ(determinant3x3(m), 0.0f);
}

TEST(Cofactors, NegateTheZeroMinorsOfTheIdentity)
{
    const Matriz3 identidad = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Matriz3 mad;
    cofactors(identidad, mad);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const float esperado = i == j ? 1.0f : 0.0f;
            EXPECT_EQ(mad[i][j], esperado) << i << "," << j;
            if (i != j) {
                // EXPECT_EQ treats -0 and 0 as equal, so the sign needs its own check: negative
                // where row + column is odd.
                EXPECT_EQ(std::signbit(mad[i][j]), (i + j) % 2 == 1) << i << "," << j;
            }
        }
    }
}

// Shown as 0.00 exactly when -1 < p * 100 <= 0.
TEST(CheckMatrix, ZeroRule)
{
    const struct {
        float p;
        bool cero;
    } casos[] = {
        {0.0f, true},   {-0.0f, true},   {-0.000001f, true}, {-0.0099f, true}, {-0.01f, false},
        {-0.5f, false}, {0.001f, false}, {0.004f, false},    {1.0f, false},    {-1.19e-7f, true},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(showsAsZero(caso.p), caso.cero) << caso.p;
    }
}
