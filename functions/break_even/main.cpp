/*
 * Runs the break-even program and returns its result as exit status.
 */
#include "break_even.hpp"

int main()
{
    return runBreakEven();
}
