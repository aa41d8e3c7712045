// Dialogue pieces shared by the selection programs.
#pragma once

#include "console.hpp"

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

// The processing cycle of a menu: while the reply is S or s, clear, colours
// and `pass`, which prints the line ends before the question; a pass that
// returns false ends the program at once, without the question or the
// pause. The question waits 400 ms before the answer and `errorWait` ms
// after its error text. After the last pass: two line ends, a tab and the
// pause.
template <class Pass>
int runMenuCycle(const char* question, unsigned errorWait, Pass pass)
{
    const bool repliedNo = repeatPasses(question, pausa, errorWait, [&pass] {
        clearScreen();
        setColours();
        return pass();
    });
    if (repliedNo) {
        pauseAfterLineEnds(2);
    }
    return 0;
}

} // namespace selection_frame
