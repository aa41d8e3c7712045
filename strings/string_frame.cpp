#include "string_frame.hpp"

#include "console.hpp"

#include <iostream>
#include <string>

namespace string_frame {

void printRule(int length)
{
    std::cout << "\n\t" << std::string(static_cast<std::size_t>(length), '-');
}

void printTitle(const char* title, int ruleLength)
{
    std::cout << title;
    printRule(ruleLength);
}

void printGap()
{
    std::cout << std::endl << std::endl;
}

int readCount(const char* prompt, const char* error, int capacity)
{
    return readValidated<int>(
        prompt, [capacity](int can) { return can >= 1 && can <= capacity; }, error, 0);
}

namespace {

void openCycle(const StringProgram& program)
{
    if (program.clearEachCycle) {
        clearScreen();
    }
    printTitle(program.title, program.ruleLength);
    if (program.gapAfterTitle) {
        printGap();
    }
}

void secondHeading(const StringProgram& program)
{
    clearScreen();
    printGap();
    if (program.titleAgain) {
        printTitle(program.title, program.ruleLength);
    }
    if (program.gapAfterHeading) {
        printGap();
    }
}

} // namespace

int runStringProgram(const StringProgram& program)
{
    if (program.clearBeforeColours) {
        clearScreen();
    }
    setColours();
    selectLocale();
    std::string seguir = "S";
    while (keepGoing(seguir)) {
        openCycle(program);
        const int can = readCount(program.countPrompt, program.countError, program.capacity);
        program.read(can);
        secondHeading(program);
        program.work(can);
        askRepeat(program.repeatQuestion, 0, 200, seguir);
    }
    pauseForKey();
    return 0;
}

} // namespace string_frame
