/*
 * Runs the hexadecimal conversion program and returns its result as exit status.
 */
#include "hex_recursive.hpp"

int main()
{
    return hex_recursive::runHexRecursive();
}
