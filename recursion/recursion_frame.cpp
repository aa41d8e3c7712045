#include "recursion_frame.hpp"

#include <iostream>
#include <string>

namespace recursion_frame {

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

void runSeriesPass(const SeriesProgram& program)
{
    lineEnds(2);
    program.quantity = 0;
    program.index = 0;
    printTitle(program.title, program.hyphens);
    lineEnds(2);
    program.quantity = readInRange(program.countPrompt, program.countError, 1, program.capacity);
    std::cout << program.readingLine;
    program.read(program.quantity, program.index);
    lineEnds(2);
    reprintTitle(program.title, program.hyphens);
    program.compute(program.quantity);
    lineEnds(2);
    program.printHeader();
    program.index = 0;
    program.printRows(program.quantity, program.index);
    lineEnds(2);
}

int runCycle(const char* question, void (*pass)())
{
    repeatCycle(question, 0, 200, pass);
    pauseForKey();
    return 0;
}

} // namespace recursion_frame
