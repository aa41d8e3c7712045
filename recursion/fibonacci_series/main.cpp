/*
 * Runs the Fibonacci program and returns its result as exit status.
 */
#include "fibonacci_series.hpp"

int main()
{
    return fibonacci_series::runFibonacciSeries();
}
