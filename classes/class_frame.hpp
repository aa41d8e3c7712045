// Dialogue pieces shared by the class programs: rules of hyphens and the
// validated reads that several programs ask in the same way.
#pragma once

#include "console.hpp"

#include <string>

namespace class_frame {

// `lead` followed by `count` hyphens, as one printed rule.
std::string rule(int count, const char* lead = "\n\t");

// Before the cycle: clears, sets the colours and selects the locale.
void openConsole();

// The cycle of the programs with a title and one processing step: title,
// 200 ms, the step, 200 ms and a line end, then `question` (200 ms after
// its error text); after the cycle the pause. Returns the exit status.
int runTitledCycle(void (*showTitle)(), void (*process)(), const char* question);

// Clears, sets the colours, prints `title`, its rule of `hyphens` and a
// line end.
void showTitleLines(const char* title, int hyphens);

// Prints the prompt and reads one word.
std::string readText(const char* prompt);

// A whole number from `lo` to `hi`, both included.
int readInRange(const char* prompt, int lo, int hi, const char* error);

// A number strictly greater than 0.
template <class T>
T readPositive(const char* prompt, const char* error)
{
    return readValidated<T>(
        prompt, [](T value) { return value > 0; }, error, 0);
}

// True for exactly "f", "F", "m" or "M".
bool isGender(const std::string& word);

// The gender word, asked again with `error` until it is one of the four.
std::string readGender();

// The last four digits of a tax number, 1000 to 9999.
int readNit();

} // namespace class_frame
