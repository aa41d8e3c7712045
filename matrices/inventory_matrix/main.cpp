/*
 * Starts the inventory register program and returns its exit status.
 */
#include "inventory_matrix.hpp"

int main()
{
    return runInventoryMatrix();
}
