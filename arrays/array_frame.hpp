// Dialogue pieces shared by the array programs.
#pragma once

#include "console.hpp"

#include <iostream>
#include <string>

namespace array_frame {

// "\n\t" and `hyphens` hyphens.
void printRule(int hyphens);

// The title, its rule of hyphens with a line end after it, and `ms`.
void printTitle(const char* title, int hyphens, unsigned ms);

// The label, the value and a wait of `ms`.
template <class T>
void printPaced(const char* label, T value, unsigned ms)
{
    std::cout << label << value;
    waitMs(ms);
}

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
    std::cout << std::endl << std::endl << "\t";
    pauseForKey();
    return 0;
}

} // namespace array_frame
