// The values of y(x) = a x^3 + b x^2 + c x + d for x = 1 to 15, by
// recursion.
#pragma once

namespace cubic_values {

extern float a;
extern float b;
extern float c;
extern float d;

// Reads the four coefficients, `a` not 0.
void readCoefficients();

// The equation with its coefficients and the table header.
void printHeader();

// y(x) in double, with x * c in single precision.
double cubic(int x);

// Rows x to last, 500 ms after each.
void printValues(int x, int last);

int runCubicValues();

} // namespace cubic_values
