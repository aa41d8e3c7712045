/*
 * Program entry point; the exit status is whatever runBalanceRecord returns.
 */
#include "balance_record.hpp"

int main()
{
    return runBalanceRecord();
}
