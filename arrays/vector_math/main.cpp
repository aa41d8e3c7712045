/*
 * Runs the vector functions cycle and returns its status to the system.
 */
#include "vector_math.hpp"

int main()
{
    return runVectorMath();
}
