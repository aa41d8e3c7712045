/*
 * Runs the palindrome dialogue and passes its status to the system.
 */
#include "palindrome_check.hpp"

int main()
{
    return runPalindromeCheck();
}
