/*
 * Computes single elements, captures their printed rows and compares them with the exact text,
 * tabs and spacing included.
 */
#include "vector_math.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string rowFor(int numero)
{
    Vectores v{};
    v.vec[0] = numero;
    computeElement(v, 0);
    std::ostringstream out;
    // printRow writes to std::cout, so its buffer is swapped for that of `out`. It must be put
    // back before `out` is destroyed, or std::cout would keep a dangling pointer.
    auto* saved = std::cout.rdbuf(out.rdbuf());
    printRow(v, 0);
    std::cout.rdbuf(saved);
    return out.str();
}

} // namespace

TEST(VectorMath, RowsOfTheBoundsAndExactRoots)
{
    const struct {
        int numero;
        const char* row;
    } cases[] = {
        {1, "\n\t1\t1\t1\t1.0000\t\t1.0000\t 0.0000\t   0.0000"},
        {2, "\n\t2\t4\t8\t1.4142\t\t1.2599\t 0.3010\t   0.6931"},
        {50, "\n\t50\t2500\t125000\t7.0711\t\t3.6840\t 1.6990\t   3.9120"},
        {27, "\n\t27\t729\t19683\t5.1962\t\t3.0000\t 1.4314\t   3.2958"},
        {8, "\n\t8\t64\t512\t2.8284\t\t2.0000\t 0.9031\t   2.0794"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowFor(c.numero), c.row) << c.numero;
    }
}
