/*
 * Starts the hexadecimal display loop and returns its exit status.
 */
#include "hex_loop.hpp"

int main()
{
    return runHexLoop();
}
