/*
 * Starts the matrix inverse program and returns its exit status.
 */
#include "matrix_inverse.hpp"

int main()
{
    return runMatrixInverse();
}
