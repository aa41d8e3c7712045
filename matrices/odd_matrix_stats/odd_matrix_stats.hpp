// A random matrix of odd numbers from 1 to 99 with its least, greatest,
// sum and average.
#pragma once

#include "matrix_frame.hpp"

struct Estadistica {
    int menor = 99;
    int mayor = 0;
    int suma = 0;
};

// The next rand() % 101, drawn again while it is even.
int nextOdd();
// Row by row, each element the next odd draw, gathered as it is placed.
Estadistica fillOddMatrix(matrix_frame::Matriz25& maba, int n, int m);

int runOddMatrixStats();
