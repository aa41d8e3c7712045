#include "loop_cycle.hpp"

void closeCycle(int lineEnds)
{
    for (int n = 0; n < lineEnds; ++n) {
        std::cout << std::endl;
    }
    std::cout << "\t";
    pauseForKey();
}
