// The reading loops and the opening of a pass shared by the loop programs.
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

} // namespace loop_frame
