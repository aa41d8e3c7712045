/*
 * Runs runBudgetFile() and makes its result the program's exit status.
 */
#include "budget_file.hpp"

int main()
{
    return runBudgetFile();
}
