// A table of y = (5x - 7)^2 / (2x - 4) over a range of whole x.
#pragma once

#include <cstdint>

// The ends in order, smaller first; 64 bits, so the counter can step past
// the largest 32-bit end.
struct Rango {
    std::int64_t desde;
    std::int64_t hasta;
};

Rango orderEnds(int nu1, int nu2);
// y at `x` (not 2): base and denominator in 64 bits, the square and the
// quotient in double precision, narrowed to single.
float equationValue(std::int64_t x);

int runEquationTable();
