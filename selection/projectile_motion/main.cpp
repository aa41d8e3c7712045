/*
 * Runs the projectile program and returns its exit status.
 */
#include "projectile_motion.hpp"

int main()
{
    return runProjectileMotion();
}
