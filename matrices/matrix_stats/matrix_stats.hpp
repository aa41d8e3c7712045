// Statistics of the elements of a random matrix (0 to 100) that are greater
// than a reference number.
#pragma once

#include "matrix_frame.hpp"

struct Estadistica {
    int cantidad = 0;
    int total = 0;
    int menor = 100;
    int mayor = 0;
};

// Row by row, each element the next rand() % 101.
void fillMatrix(matrix_frame::Matriz25& maba, int n, int m);
// The elements strictly greater than `num`, in row-major order.
Estadistica gatherStatistics(const matrix_frame::Matriz25& maba, int n, int m, int num);
// Total over count; 0 when no element is greater than the reference.
float averageOf(const Estadistica& est);

int runMatrixStats();
