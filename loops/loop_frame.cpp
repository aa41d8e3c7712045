/*
 * Shows the title that opens a pass, then waits 500 ms.
 */
#include "loop_frame.hpp"

namespace loop_frame {

void printOpening(const char* title)
{
    std::cout << std::endl << title;
    waitMs(500);
}

} // namespace loop_frame
