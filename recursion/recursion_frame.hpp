// Dialogue pieces shared by the recursion programs.
#pragma once

#include "console.hpp"

namespace recursion_frame {

// Clears the window, then two line ends, the title and its rule, two line
// ends: the heading above a table.
void reprintTitle(const char* title, int hyphens);

// A program that reads a series of `quantity` items into an array, computes
// a result for each and prints them as a table.
struct SeriesProgram {
    const char* title; // "\n\tPrograma que ..."
    int hyphens;       // of the rule under the title
    const char* countPrompt;
    const char* countError;
    int capacity;            // the greatest quantity
    const char* readingLine; // printed before the items are read
    int& quantity;
    int& index;
    void (*read)(int n, int i);
    void (*compute)(int count);
    void (*printHeader)();
    void (*printRows)(int n, int i);
};

// One pass: title, quantity, items, the title again on a clear window, the
// results and the table, with the line ends before the repeat question.
void runSeriesPass(const SeriesProgram& program);

// The processing cycle: selects the locale, then while the reply is "S" or
// "s" clears the window, sets the colours, runs `pass` and asks `question`
// (no wait after it, 200 ms after its error text). Ends with the pause for
// a key and returns the exit status 0.
int runCycle(const char* question, void (*pass)());

} // namespace recursion_frame
