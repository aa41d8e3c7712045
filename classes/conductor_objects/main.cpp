/*
 * Runs the conductor cycle and returns its status to the system.
 */
#include "conductor_objects.hpp"

int main()
{
    return runConductorObjects();
}
