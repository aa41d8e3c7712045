/*
 * Runs the vector shift cycle and returns its status to the system.
 */
#include "vector_shift.hpp"

int main()
{
    return runVectorShift();
}
