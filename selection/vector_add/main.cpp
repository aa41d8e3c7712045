/*
 * Runs the vector addition menu and returns its exit status.
 */
#include "vector_add.hpp"

int main()
{
    return runVectorAdd();
}
