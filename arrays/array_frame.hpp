// Dialogue pieces shared by the array programs.
#pragma once

#include "console.hpp"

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

// The processing cycle: the locale, then while the reply is S or s: clear,
// colours and `pass`, which prints the line ends before the question; the
// question with `waitAfter` ms before the answer and 200 ms after its error
// text. After the last pass: two line ends, a tab and the pause.
template <class Pass>
int runArrayCycle(const char* question, unsigned waitAfter, Pass pass)
{
    repeatCycle(question, waitAfter, 200, pass);
    pauseAfterLineEnds(2);
    return 0;
}

} // namespace array_frame
