// A random vector, printed and searched for the values above a reference by
// recursion. Each function visits element size - n, n counting down.
#pragma once

namespace random_vector {

constexpr int size = 15;

extern int numbers[size];
extern int reference;
extern int count;

// Draws elements size - n to size - 1, each 1 to 100.
void generateVector(int n);

// Rows size - n to size - 1, 500 ms after each.
void printVector(int n);

// The elements above ref, 500 ms after each, counted in `count`.
void printGreater(int n, int ref);

int runRandomVector();

} // namespace random_vector
