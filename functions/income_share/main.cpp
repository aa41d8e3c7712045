/*
 * Process entry point; the exit status is 0 once runIncomeShare's cycle ends.
 */
#include "income_share.hpp"

int main()
{
    return runIncomeShare();
}
