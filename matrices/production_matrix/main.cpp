/*
 * Starts the production register; the exit status comes from runProductionMatrix.
 */
#include "production_matrix.hpp"

int main()
{
    return runProductionMatrix();
}
