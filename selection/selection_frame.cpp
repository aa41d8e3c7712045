/*
 * Supplies the steps the selection menus have in common: showing the box, reading an option,
 * printing subtitles and text lines, and running the action that belongs to the option.
 */
#include "selection_frame.hpp"

namespace selection_frame {

double radians(float degrees)
{
    return static_cast<double>(degrees) * pi / 180;
}

int readMenuOption(const char* box, const char* prompt)
{
    std::cout << box;
    waitMs(pausa);
    std::cout << std::endl;
    std::cout << prompt;
    return readPlain<int>();
}

void printSubtitle(const char* subtitle, int hyphens, int breaks)
{
    printTitle(subtitle, hyphens);
    lineEnds(breaks);
}

void runChosen(int op, std::initializer_list<void (*)()> options)
{
    // The option may be any integer, so both bounds are tested before op - 1 indexes the list.
    if (op >= 1 && op <= static_cast<int>(options.size())) {
        options.begin()[op - 1]();
    } else {
        std::cout << "\n\tOpción no válida";
    }
}

void printLine(const char* text)
{
    std::cout << text;
    waitMs(pausa);
}

} // namespace selection_frame
