// The dialogue every program shares: clearing, colours, the pause and the
// waits; reading and checking values; the go-again question; lines of
// hyphens and titles. The standard streams it reads and writes are set up
// before main (streams.hpp).
#pragma once

#include "streams.hpp"

#include <iostream>
#include <string>
#include <type_traits>

// Clears the window and puts the cursor at the top left.
void clearScreen();
// Black text on a light grey background for the whole window.
void setColours();
// The interpreter's request for a key, then one key.
void pauseForKey();
// Makes standard output visible, then waits `ms` milliseconds.
void waitMs(unsigned ms);

// The processing cycle runs while the reply word is exactly "S" or "s".
bool keepGoing(const std::string& seguir);

// Prints `question` once, waits `waitAfter` ms (0: none) and reads one word
// into `seguir`; while it is none of S, s, N, n prints the error text, waits
// `errorWait` ms and reads again.
void askRepeat(const char* question, unsigned waitAfter, unsigned errorWait, std::string& seguir);

// Discards the rest of the current input line (the line end included).
void discardLine();

// Formatted extraction of one number. Text that is not a number of the type
// (or a value out of its range) clears the stream, discards the rest of the
// line, stores 0 and returns false.
template <class T>
bool readNumber(T& value)
{
    if (std::cin >> value) {
        return true;
    }
    std::cin.clear();
    discardLine();
    value = 0;
    return false;
}

// A number read without any rule: text gives 0.
template <class T>
T readPlain()
{
    T value{};
    readNumber(value);
    return value;
}

// Prints the prompt once and reads a number; while the read fails or the
// value breaks `rule`, prints `error`, waits `errorWait` ms (0: none) and
// reads again.
template <class T, class Rule>
T readValidated(const char* prompt, Rule rule, const char* error, unsigned errorWait)
{
    std::cout << prompt;
    T value{};
    while (!readNumber(value) || !rule(value)) {
        std::cout << error;
        if (errorWait > 0) {
            waitMs(errorWait);
        }
    }
    return value;
}

// Seeds the standard generator with the calendar time in seconds. The test
// build marks it with [seed] and seeds 1, so a run repeats exactly.
void seedRandom();

// Prints the prompt once and waits `waitBefore` ms before each read; while
// the read fails or the value breaks `rule`, prints `error` and reads again
// after the same wait.
template <class T, class Rule>
T readAfterWait(const char* prompt, Rule rule, const char* error, unsigned waitBefore)
{
    std::cout << prompt;
    waitMs(waitBefore);
    T value{};
    while (!readNumber(value) || !rule(value)) {
        std::cout << error;
        waitMs(waitBefore);
    }
    return value;
}

// The go-again loop of every program: the reply word starts as "S"; while
// it is S or s, `pass` runs and then askRepeat(question, waitAfter,
// errorWait). A pass may return bool: false ends the loop at once, without
// the question (an early exit). Returns false after such an exit, true once
// the reply is N or n.
template <class Pass>
bool repeatPasses(const char* question, unsigned waitAfter, unsigned errorWait, Pass pass)
{
    std::string seguir = "S";
    while (keepGoing(seguir)) {
        if constexpr (std::is_same_v<std::invoke_result_t<Pass&>, bool>) {
            if (!pass()) {
                return false;
            }
        } else {
            pass();
        }
        askRepeat(question, waitAfter, errorWait, seguir);
    }
    return true;
}

// The processing cycle most programs share: the user's locale, then
// repeatPasses with each pass opened by a clear and the colours. Returns what
// repeatPasses returns.
template <class Pass>
bool repeatCycle(const char* question, unsigned waitAfter, unsigned errorWait, Pass pass)
{
    selectLocale();
    return repeatPasses(question, waitAfter, errorWait, [&pass] {
        clearScreen();
        setColours();
        return pass();
    });
}

// One whitespace-delimited word.
std::string readWord();

// The dialogue pieces the subsystems share: lines of hyphens, titles, line
// ends, paced lines, the closing pause and two common reads.

// `lead` followed by `count` hyphens, as one text.
std::string hyphenLine(int count, const char* lead = "\n\t");

// Prints hyphenLine(count): "\n\t" and `count` hyphens.
void printRule(int count);

// Prints the title and its line of `hyphens` hyphens.
void printTitle(const char* title, int hyphens);

// printTitle, then "\n" and a wait of `ms` ms.
void printTitleAndWait(const char* title, int hyphens, unsigned ms);

// `count` line ends, each making the output visible (none for 0 or less).
void lineEnds(int count);

// `count` line ends, a tab and the pause for a key: the end of most cycles.
void pauseAfterLineEnds(int count);

// Prints the label and the value, then waits `ms` ms.
template <class T>
void printPaced(const char* label, T value, unsigned ms)
{
    std::cout << label << value;
    waitMs(ms);
}

// The first `count` digits of `digits`, stored least significant first,
// printed most significant first, each followed by 500 ms.
inline void printDigitsPaced(const char digits[], int count)
{
    for (int k = count - 1; k >= 0; --k) {
        std::cout << digits[k];
        waitMs(500);
    }
}

// Prints the prompt and reads one word.
std::string readText(const char* prompt);

// Prints the prompt and reads one word; while `rule` is false for it, prints
// `error` and reads again, with no wait.
template <class Rule>
std::string readValidatedText(const char* prompt, Rule rule, const char* error)
{
    std::string word = readText(prompt);
    while (!rule(word)) {
        word = readText(error);
    }
    return word;
}

// True for exactly "f", "F", "m" or "M".
bool isGenderLetter(const std::string& word);

// The gender question: "F" or "M" in either case, asked again until it is
// one of them.
std::string readGender();

// The rule of a number strictly greater than 0, of any number type.
inline constexpr auto isPositive = [](auto value) { return value > 0; };

// A whole number from `low` to `high`, both included: readValidated with
// that rule and no wait after `error`.
int readInRange(const char* prompt, int low, int high, const char* error);

// The running least and greatest of the values a report gathers: `value`
// replaces `least` when below it and `greatest` when above it (strict, so
// an equal value changes neither).
template <class T>
void keepExtremes(T value, T& least, T& greatest)
{
    if (value < least) {
        least = value;
    }
    if (value > greatest) {
        greatest = value;
    }
}
