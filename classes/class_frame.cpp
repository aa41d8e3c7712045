/*
 * Puts the class programs' own title and processing functions into the common cycle, and holds the
 * console opening and the nit question they share.
 */
#include "class_frame.hpp"

#include "cycle.hpp"

#include <iostream>

namespace class_frame {

void openConsole()
{
    clearScreen();
    setColours();
}

int runTitledCycle(void (*showTitle)(), void (*process)(), const char* question)
{
    openConsole();
    // Passes do not clear the window by themselves, so a program that wants a clean screen clears
    // it in showTitle or process.
    return runCycle(question, {.clearEachPass = false}, [showTitle, process] {
        showTitle();
        waitMs(200);
        process();
        waitMs(200);
        std::cout << std::endl;
    });
}

void showTitleLines(const char* title, int hyphens)
{
    clearScreen();
    setColours();
    printTitle(title, hyphens);
    std::cout << std::endl;
}

int readNit()
{
    return readInRange("\n\tIngrese cuatro últimos dígitos del nit: ", 1000, 9999,
                       "\n\tError. Ingrese cuatro últimos dígitos del nit: ");
}

} // namespace class_frame
