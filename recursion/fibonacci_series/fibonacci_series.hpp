// The Fibonacci series up to a limit, each term printed by a recursion.
#pragma once

namespace fibonacci_series {

extern int limit;
extern int count;
extern int first;
extern int second;
extern int row;

// Prints every term a + b, b + (a + b) ... not above the limit, six terms a
// line, 500 ms after each.
void printFibonacci(int limit, int a, int b);

int runFibonacciSeries();

} // namespace fibonacci_series
