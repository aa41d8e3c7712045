/*
 * Runs the solution menu and returns its exit status.
 */
#include "solution_menu.hpp"

int main()
{
    return runSolutionMenu();
}
