// Factorials of several natural numbers, with their total, extremes and average.
#pragma once

#include <limits>

// The smallest starts at infinity, so any factorial can be the smallest.
struct Factoriales {
    double total = 0.0;
    double menor = std::numeric_limits<double>::infinity();
    double mayor = 0.0;
};

// A whole count from 1 to 50.
bool countFits(double can);
// num! in double precision by a counting loop, which stops once the product
// is infinite (from 171 on).
double factorial(int num);
// Adds one factorial to the total and the strict extremes.
void addFactorial(Factoriales& est, double fact);

int runFactorialLoop();
