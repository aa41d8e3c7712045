// A random matrix of the primes below 50.
#pragma once

#include "matrix_frame.hpp"

constexpr int primos = 15;

// The primes below 50 in ascending order.
void setPrimes(int vepri[primos]);
// Row by row, each element vepri[rand() % 15].
void fillPrimeMatrix(matrix_frame::Matriz25& maba, int n, int m, const int vepri[primos]);

int runPrimeMatrix();
