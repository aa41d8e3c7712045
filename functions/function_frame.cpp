/*
 * Console output shared by the table programs, with half-second pauses after row labels and cells
 * so that a table appears step by step.
 */
#include "function_frame.hpp"

#include <iomanip>

namespace function_frame {

void retitle(const char* title)
{
    clearScreen();
    std::cout << title;
}

void recordLine(const char* text, int number)
{
    std::cout << text << number << std::endl;
}

void rowLabel(const char* opening, int number, const char* runBelow10, const char* runFrom10)
{
    std::cout << opening << number << (number < 10 ? runBelow10 : runFrom10);
    waitMs(500);
}

void printCell(float value, int decimals, const char* after)
{
    // std::fixed and the precision persist on std::cout after the call.
    std::cout << std::fixed << std::setprecision(decimals) << value << after;
    waitMs(500);
}

} // namespace function_frame
