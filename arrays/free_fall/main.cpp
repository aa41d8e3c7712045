/*
 * Runs the free-fall cycle and returns its status to the system.
 */
#include "free_fall.hpp"

int main()
{
    return runFreeFall();
}
