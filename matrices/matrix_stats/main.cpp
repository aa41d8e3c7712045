/*
 * Starts the matrix statistics program and returns its exit status.
 */
#include "matrix_stats.hpp"

int main()
{
    return runMatrixStats();
}
