/*
 * Runs the sale cycle and returns its status to the system.
 */
#include "sale_hierarchy.hpp"

int main()
{
    return runSaleHierarchy();
}
