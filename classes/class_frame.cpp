#include "class_frame.hpp"

#include <iostream>

namespace class_frame {

std::string rule(int count, const char* lead)
{
    return lead + std::string(static_cast<std::size_t>(count), '-');
}

void openConsole()
{
    clearScreen();
    setColours();
    selectLocale();
}

int runTitledCycle(void (*showTitle)(), void (*process)(), const char* question)
{
    openConsole();
    std::string seguir = "S";
    while (keepGoing(seguir)) {
        showTitle();
        waitMs(200);
        process();
        waitMs(200);
        std::cout << std::endl;
        askRepeat(question, 0, 200, seguir);
    }
    pauseForKey();
    return 0;
}

void showTitleLines(const char* title, int hyphens)
{
    clearScreen();
    setColours();
    std::cout << title << rule(hyphens) << std::endl;
}

std::string readText(const char* prompt)
{
    std::cout << prompt;
    return readWord();
}

int readInRange(const char* prompt, int lo, int hi, const char* error)
{
    return readValidated<int>(
        prompt, [lo, hi](int value) { return value >= lo && value <= hi; }, error, 0);
}

bool isGender(const std::string& word)
{
    return word == "f" || word == "F" || word == "m" || word == "M";
}

std::string readGender()
{
    std::string ge = readText("\n\tIngrese el género F o M: ");
    while (!isGender(ge)) {
        ge = readText("\n\tError. Ingrese el género F o M: ");
    }
    return ge;
}

int readNit()
{
    return readInRange("\n\tIngrese cuatro últimos dígitos del nit: ", 1000, 9999,
                       "\n\tError. Ingrese cuatro últimos dígitos del nit: ");
}

} // namespace class_frame
