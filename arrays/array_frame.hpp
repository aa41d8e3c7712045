// Dialogue pieces shared by the array programs.
#pragma once

#include "console.hpp"
#include "cycle.hpp"

namespace array_frame {

// Least, greatest and sum of a column of whole numbers. The extremes start
// at the given values and change on strict comparisons.
struct Estadistica {
    int menor;
    int mayor;
    int suma = 0;
};

void addValue(Estadistica& est, int valor);

// The sum over `cantidad` in double precision, narrowed to single.
float averageOf(const Estadistica& est, int cantidad);

// The cycle of the array programs: `waitAfter` ms after the question, each
// pass on a cleared window (the pass prints the line ends before the
// question), two line ends and a tab before the closing pause.
constexpr Cycle arrayCycle(unsigned waitAfter)
{
    return {.waitAfter = waitAfter, .closing = "\n\n\t"};
}

} // namespace array_frame
