/*
 * Starts the sales file manager and returns its result as the exit status.
 */
#include "sales_file.hpp"

int main()
{
    return runSalesFile();
}
