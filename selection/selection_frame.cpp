#include "selection_frame.hpp"

namespace selection_frame {

void printRule(int hyphens)
{
    std::cout << "\n\t" << std::string(static_cast<std::size_t>(hyphens), '-');
}

void printMenu(const char* box)
{
    std::cout << box;
    waitMs(pausa);
    std::cout << std::endl;
}

void printSubtitle(const char* subtitle, int hyphens, int lineEnds)
{
    std::cout << subtitle;
    printRule(hyphens);
    for (int k = 0; k < lineEnds; ++k) {
        std::cout << std::endl;
    }
}

void runChosen(int op, std::initializer_list<void (*)()> options)
{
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
