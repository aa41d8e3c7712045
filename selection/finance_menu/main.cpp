/*
 * Runs the financial menu and returns its exit status.
 */
#include "finance_menu.hpp"

int main()
{
    return runFinanceMenu();
}
