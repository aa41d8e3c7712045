/*
 * Starts the monthly sales program and returns its exit status.
 */
#include "sales_grading.hpp"

int main()
{
    return runSalesGrading();
}
