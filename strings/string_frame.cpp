/*
 * Runs any string program from its StringProgram description: screen setup once, then a cycle of
 * title, count, read, second heading and work. The order matters because read fills the globals
 * that work uses, and both get the same count.
 */
#include "string_frame.hpp"

#include "console.hpp"
#include "cycle.hpp"

namespace string_frame {

namespace {

void openCycle(const StringProgram& program)
{
    if (program.clearEachCycle) {
        clearScreen();
    }
    printTitle(program.title, program.ruleLength);
    if (program.gapAfterTitle) {
        lineEnds(2);
    }
}

void secondHeading(const StringProgram& program)
{
    clearScreen();
    lineEnds(2);
    if (program.titleAgain) {
        printTitle(program.title, program.ruleLength);
    }
    if (program.gapAfterHeading) {
        lineEnds(2);
    }
}

} // namespace

int runStringProgram(const StringProgram& program)
{
    if (program.clearBeforeColours) {
        clearScreen();
    }
    setColours();
    // The pass leaves clearing to openCycle, which follows clearEachCycle. Program is captured by
    // reference and must outlive the cycle.
    return runCycle(program.repeatQuestion, {.clearEachPass = false}, [&program] {
        openCycle(program);
        const int can = readInRange(program.countPrompt, 1, program.capacity, program.countError);
        program.read(can);
        secondHeading(program);
        program.work(can);
    });
}

} // namespace string_frame
