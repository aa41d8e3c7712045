// A random 5 x 10 matrix printed three times: while drawn, by loops with the
// extremes, and by a recursion that sums it.
#pragma once

namespace matrix_recursive {

constexpr int rows = 5;
constexpr int columns = 10;

extern int matrix[rows][columns];
extern int minimum;
extern int maximum;
extern int sum;
extern float average;

// Draws and prints element [rows - f][columns - c] onwards, row by row.
void generateMatrix(int f, int c);

// Every element with its 500 ms, keeping the least and the greatest.
void printMatrixIterative();

// Prints element [rows - f][columns - c] onwards and adds it to `sum` after
// the rest; every return sets `average`.
void printMatrixRecursive(int f, int c);

int runMatrixRecursive();

} // namespace matrix_recursive
