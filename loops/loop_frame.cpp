#include "loop_frame.hpp"

namespace loop_frame {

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

} // namespace loop_frame
