/*
 * Runs the first-law cycle and returns its status to the system.
 */
#include "thermo_first_law.hpp"

int main()
{
    return runThermoFirstLaw();
}
