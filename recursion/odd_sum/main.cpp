/*
 * Runs the odd sum program and returns its result as exit status.
 */
#include "odd_sum.hpp"

int main()
{
    return odd_sum::runOddSum();
}
