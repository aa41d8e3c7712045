/*
 * Starts the hexadecimal to decimal converter and returns its exit status.
 */
#include "hex_to_decimal.hpp"

int main()
{
    return runHexToDecimal();
}
