/*
 * Runs the cubic table program and returns its result as exit status.
 */
#include "cubic_values.hpp"

int main()
{
    return cubic_values::runCubicValues();
}
