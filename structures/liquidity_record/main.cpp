/*
 * Program entry point; the exit status is whatever runLiquidityRecord returns.
 */
#include "liquidity_record.hpp"

int main()
{
    return runLiquidityRecord();
}
