/*
 * Runs the matrix program and returns its result as exit status.
 */
#include "matrix_recursive.hpp"

int main()
{
    return matrix_recursive::runMatrixRecursive();
}
