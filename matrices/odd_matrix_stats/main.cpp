/*
 * Hands control to runOddMatrixStats and returns its result as exit status.
 */
#include "odd_matrix_stats.hpp"

int main()
{
    return runOddMatrixStats();
}
