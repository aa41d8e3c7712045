// The answers of a manager's modify: each asks a new value and takes the
// record's current one for the answer that keeps it.
#pragma once

#include "console.hpp"

#include <climits>
#include <iostream>
#include <string>

namespace modify_answers {

// A word: "f" or "F" keeps `current`.
std::string keptWord(const char* prompt, const std::string& current);

// A number asked again while it breaks `rule` (which 0 passes); then a 0
// takes `current`, untested.
template <class T, class Rule>
T keptAfterTest(const char* prompt, Rule rule, const char* error, T current)
{
    const T value = readValidated<T>(prompt, rule, error, 0);
    return value == 0 ? current : value;
}

// A number whose first answer 0 takes `current` at once, untested. Any other
// answer is tested; a 0 read after the error text stands for `current` and is
// tested like a typed value. With `keepBroken`, a `current` that breaks the
// rule is kept untested by that 0 instead (no answer could leave the loop).
template <class Rule>
int keptFirstZero(const char* prompt, Rule rule, const char* error, int current, bool keepBroken)
{
    std::cout << prompt;
    int value = 0;
    bool read = readNumber(value);
    if (read && value == 0) {
        return current;
    }
    while (!read || !rule(value)) {
        std::cout << error;
        read = readNumber(value);
        if (read && value == 0) {
            if (keepBroken && !rule(current)) {
                return current;
            }
            value = current;
        }
    }
    return value;
}

// A share limited to 0..room, where room is what the total and the shares
// settled before it leave (wide, so kept values cannot overflow it).
int keptShare(const char* prompt, const char* error, int current, long long room);

// True when a wide result fits a stored 32-bit field.
inline bool fitsInt(long long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

} // namespace modify_answers
