// Reading loops and the processing cycle shared by the loop programs.
#pragma once

#include "console.hpp"

namespace loop_frame {

// Reads a number until it keeps `rule`. After every refused value (text
// where the number goes included) `error` runs: it prints the error text and
// waits where the program does.
template <class T, class Rule, class Error>
T readUntil(Rule rule, Error error)
{
    T value{};
    while (!readNumber(value) || !rule(value)) {
        error();
    }
    return value;
}

// The same with a fixed error text and `errorWait` ms after it (0: none):
// readValidated without a prompt.
template <class T, class Rule>
T readUntil(Rule rule, const char* error, unsigned errorWait)
{
    return readValidated<T>("", rule, error, errorWait);
}

// The opening of every pass: a line end, the title with its rule, 500 ms.
void printOpening(const char* title);

// The locale, then while the reply is S or s: clear, colours and `pass`;
// then the question with `waitAfter` ms before the answer and `errorWait` ms
// after its error text. The cycle closes with `closingLineEnds` line ends.
template <class Pass>
int runLoopCycle(const char* question, unsigned waitAfter, unsigned errorWait, int closingLineEnds, Pass pass)
{
    repeatCycle(question, waitAfter, errorWait, pass);
    pauseAfterLineEnds(closingLineEnds);
    return 0;
}

} // namespace loop_frame
