/*
 * Runs the staff cycle and returns its status to the system.
 */
#include "staff_hierarchy.hpp"

int main()
{
    return runStaffHierarchy();
}
