/*
 * Process entry point; the exit status is whatever runEquationTable returns.
 */
#include "equation_table.hpp"

int main()
{
    return runEquationTable();
}
