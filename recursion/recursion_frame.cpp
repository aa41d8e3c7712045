#include "recursion_frame.hpp"

#include <iostream>
#include <string>

void printRule(int hyphens)
{
    std::cout << "\n\t" << std::string(hyphens, '-');
}

void printTitle(const char* title, int hyphens)
{
    std::cout << title;
    printRule(hyphens);
}

void lineEnds(int count)
{
    for (int k = 0; k < count; ++k) {
        std::cout << std::endl;
    }
}

void reprintTitle(const char* title, int hyphens)
{
    clearScreen();
    lineEnds(2);
    printTitle(title, hyphens);
    lineEnds(2);
}

int readInRange(const char* prompt, const char* error, int low, int high)
{
    return readValidated<int>(
        prompt, [low, high](int value) { return value >= low && value <= high; }, error, 0);
}

int runCycle(const char* question, void (*pass)())
{
    selectLocale();
    std::string seguir = "S";
    while (keepGoing(seguir)) {
        clearScreen();
        setColours();
        pass();
        askRepeat(question, 0, 200, seguir);
    }
    pauseForKey();
    return 0;
}
