/*
 * Runs the advisory cycle and returns its status to the system.
 */
#include "advisory_objects.hpp"

int main()
{
    return runAdvisoryObjects();
}
