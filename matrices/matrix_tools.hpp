// Dialogue pieces shared by the matrix programs.
#pragma once

#include "console.hpp"

#include <iostream>

// Largest number of rows and of columns of the random matrices.
constexpr int maxDimension = 25;

using Matriz25 = int[maxDimension][maxDimension];

// "\n\t" and `hyphens` hyphens.
void printRule(int hyphens);

// The title, its rule with a line end after it, and 500 ms.
void printTitle(const char* title, int hyphens);

// Two line ends, a tab and the pause for a key: the end of every program.
void closeProgram();

// A dimension of a random matrix: 1 to 25.
bool dimensionFits(int value);

// Prints the prompt, waits `waitBefore` ms and reads a number; while the
// read fails or the value breaks `rule`, prints `error`, waits and reads
// again.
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

// The first `n` rows and `m` columns, one row a line, each element
// followed by a tab and 500 ms.
void printPlainMatrix(const Matriz25& maba, int n, int m);
