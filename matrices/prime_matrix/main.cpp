/*
 * Runs the prime matrix program; runPrimeMatrix supplies the exit status.
 */
#include "prime_matrix.hpp"

int main()
{
    return runPrimeMatrix();
}
