// Dialogue pieces shared by the class programs: the opening, the titled
// cycle and the validated reads that several programs ask in the same way.
#pragma once

#include "console.hpp"

#include <string>

namespace class_frame {

// Before the cycle (runCycle, which selects the locale): clears and sets the
// colours.
void openConsole();

// The cycle of the programs with a title and one processing step: the
// opening, then runCycle with passes of the title, 200 ms, the step, 200 ms
// and a line end, and no wait after `question`; the pause right after the
// last reply. Returns the exit status.
int runTitledCycle(void (*showTitle)(), void (*process)(), const char* question);

// Clears, sets the colours, prints `title`, its rule of `hyphens` and a
// line end.
void showTitleLines(const char* title, int hyphens);

// A number strictly greater than 0.
template <class T>
T readPositive(const char* prompt, const char* error)
{
    return readValidated<T>(prompt, isPositive, error, 0);
}

// The last four digits of a tax number, 1000 to 9999.
int readNit();

} // namespace class_frame
