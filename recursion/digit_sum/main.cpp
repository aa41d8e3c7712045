/*
 * Runs the digit sum program and returns its result as exit status.
 */
#include "digit_sum.hpp"

int main()
{
    return digit_sum::runDigitSum();
}
