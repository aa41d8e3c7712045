/*
 * Prints a title followed by a short wait, and closes a cycle with a pause.
 */
#include "loop_cycle.hpp"

void printTitle(const char* title)
{
    std::cout << std::endl << title;
    waitMs(500);
}

void closeCycle(int lineEnds)
{
    for (int n = 0; n < lineEnds; ++n) {
        std::cout << std::endl;
    }
    std::cout << "\t";
    pauseForKey();
}
