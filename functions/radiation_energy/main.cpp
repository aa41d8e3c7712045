/*
 * Process entry point; the exit status is 0 once runRadiationEnergy's cycle ends.
 */
#include "radiation_energy.hpp"

int main()
{
    return runRadiationEnergy();
}
