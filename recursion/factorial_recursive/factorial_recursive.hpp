// Ten random numbers from 1 to 100 and their factorials, by recursion.
#pragma once

namespace factorial_recursive {

constexpr int size = 10;

extern int numbers[size];
extern double factorials[size];

// n! in double precision; 1 for n of 0 or less.
double factorial(int n);

int runFactorialRecursive();

} // namespace factorial_recursive
