/*
 * Runs the random vector program and returns its result as exit status.
 */
#include "random_vector.hpp"

int main()
{
    return random_vector::runRandomVector();
}
