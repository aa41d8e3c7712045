/*
 * Runs the dialogue of a program that reads, computes and tabulates a series, calling the
 * program's own functions at fixed points.
 */
#include "recursion_frame.hpp"

#include <iostream>

namespace recursion_frame {

void reprintTitle(const char* title, int hyphens)
{
    clearScreen();
    lineEnds(2);
    printTitle(title, hyphens);
    lineEnds(2);
}

void runSeriesPass(const SeriesProgram& program)
{
    lineEnds(2);
    // The struct is const, but quantity and index are references, so these assignments change the
    // caller's own variables.
    program.quantity = 0;
    program.index = 0;
    printTitle(program.title, program.hyphens);
    lineEnds(2);
    program.quantity = readInRange(program.countPrompt, 1, program.capacity, program.countError);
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

} // namespace recursion_frame
