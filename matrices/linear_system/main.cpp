/*
 * Starts the linear system program and returns its exit status.
 */
#include "linear_system.hpp"

int main()
{
    return runLinearSystem();
}
