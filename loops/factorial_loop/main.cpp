/*
 * Process entry point; the exit status is whatever runFactorialLoop returns.
 */
#include "factorial_loop.hpp"

int main()
{
    return runFactorialLoop();
}
