/*
 * Runs the base conversion and returns its result as exit status.
 */
#include "base_convert.hpp"

int main()
{
    return runBaseConvert();
}
