/*
 * Runs the solution cycle and returns its status to the system.
 */
#include "solution_classes.hpp"

int main()
{
    return runSolutionClasses();
}
