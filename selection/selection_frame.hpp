// Dialogue pieces shared by the selection programs.
#pragma once

#include "console.hpp"
#include "cycle.hpp"

#include <initializer_list>
#include <iostream>

namespace selection_frame {

// The wait after every prompt, error text and result line of the menus.
constexpr unsigned pausa = 400;

// Half a turn, as the menus' angles count it.
constexpr double pi = 3.1416;

// Degrees to radians with that pi.
double radians(float degrees);

// The menu box, 400 ms and a line end, then `prompt` and the option typed
// (text counts as 0).
int readMenuOption(const char* box, const char* prompt);

// An option's subtitle, its underline of hyphens and `breaks` line ends.
void printSubtitle(const char* subtitle, int hyphens, int breaks);

// Runs option `op`, numbered from 1 in the order given; any other value
// prints "\n\tOpción no válida".
void runChosen(int op, std::initializer_list<void (*)()> options);

// The text and 400 ms.
void printLine(const char* text);

// The label, the value, the text after it and 400 ms.
template <class T>
void printLine(const char* label, T value, const char* after = "")
{
    std::cout << label << value << after;
    waitMs(pausa);
}

// Two numbers under one prompt, as readAfterWait with the wait `pausa`;
// after an error both are read again.
template <class T, class Rule>
void readPairAfterWait(const char* prompt, Rule rule, const char* error, T& first, T& second)
{
    std::cout << prompt;
    waitMs(pausa);
    while (!(readNumber(first) && readNumber(second)) || !rule(first, second)) {
        std::cout << error;
        waitMs(pausa);
    }
}

// The cycle of a menu: 400 ms after the question and `errorWait` ms after
// its error text, each pass on a cleared window (the pass prints the line
// ends before the question; one that returns false ends the program at
// once), two line ends and a tab before the closing pause.
constexpr Cycle menuCycle(unsigned errorWait)
{
    return {.waitAfter = pausa, .errorWait = errorWait, .closing = "\n\n\t"};
}

} // namespace selection_frame
