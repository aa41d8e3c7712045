/*
 * Runs the factorial program and returns its result as exit status.
 */
#include "factorial_recursive.hpp"

int main()
{
    return factorial_recursive::runFactorialRecursive();
}
