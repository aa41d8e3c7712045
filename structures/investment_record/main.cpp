/*
 * Program entry point; the exit status is whatever runInvestmentRecord returns.
 */
#include "investment_record.hpp"

int main()
{
    return runInvestmentRecord();
}
