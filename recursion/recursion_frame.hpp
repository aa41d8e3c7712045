// Dialogue pieces shared by the recursion programs.
#pragma once

#include "console.hpp"
#include "cycle.hpp"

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

// The cycle of the recursion programs: no wait after the question, 200 ms
// after its error text, each pass on a cleared window, the pause right after
// the last reply.
inline constexpr Cycle recursionCycle{};

} // namespace recursion_frame
