/*
 * Runs the stopping-distance cycle and returns its status to the system.
 */
#include "stopping_distance.hpp"

int main()
{
    return runStoppingDistance();
}
