// The frame of the function programs: the processing cycle, the opening of
// each pass, the label-driven field input and the paced table cells.
#pragma once

#include "console.hpp"
#include "cycle.hpp"

#include <cstddef>
#include <iostream>
#include <string>

namespace function_frame {

// The cycle of every function program: 500 ms after the question, each
// pass opening the window itself (openPass), two line ends and a tab before
// the closing pause.
inline constexpr Cycle functionCycle{.waitAfter = 500, .clearEachPass = false, .closing = "\n\n\t"};

// Every cell of a table set to 0.
template <class Cell, std::size_t Rows, std::size_t Columns>
void clearTable(Cell (&table)[Rows][Columns])
{
    for (auto& row : table) {
        for (auto& cell : row) {
            cell = 0;
        }
    }
}

template <class Cell, std::size_t Size>
void clearTable(Cell (&table)[Size])
{
    for (auto& cell : table) {
        cell = 0;
    }
}

// The opening of a pass: clear, colours, a table of zeros, the title.
template <class Table>
void openPass(Table& table, const char* title)
{
    clearScreen();
    setColours();
    clearTable(table);
    std::cout << title;
}

// The window cleared and the title again, before the report.
void retitle(const char* title);

// The title of a program and the line ends that follow it at the opening
// of a pass and above the report.
struct Title {
    const char* text;
    const char* afterOpening;
    const char* afterRetitle;
};

// One pass of the frame's shape: the opening with a table of zeros, the
// input, the report under the title again (500 ms after computing), and
// two line ends.
template <class Table, class Read, class Compute, class Print>
void tablePass(Table& table, const Title& title, Read read, Compute compute, Print print)
{
    openPass(table, title.text);
    std::cout << title.afterOpening;
    read(table);
    retitle(title.text);
    std::cout << title.afterRetitle;
    compute(table);
    waitMs(500);
    print(table);
    std::cout << "\n\n";
}

// The record line of the input: the record text, the number and a line end.
void recordLine(const char* text, int number);

// The prompt head, the label and ": ", and one number; while it is not a
// number or breaks `rule`: "\n\tError. Ingrese ", the label, ": " and a new
// read, with no wait.
template <class Rule>
float readField(const char* head, const std::string& label, Rule rule)
{
    const std::string prompt = head + label + ": ";
    const std::string error = "\n\tError. Ingrese " + label + ": ";
    return readValidated<float>(prompt.c_str(), rule, error.c_str(), 0);
}

// A row label: the opening, the number and its run of blanks (the longer
// `runBelow10` before numbers 1 to 9), then 500 ms.
void rowLabel(const char* opening, int number, const char* runBelow10, const char* runFrom10);
inline void rowLabel(const char* opening, int number, const char* run)
{
    rowLabel(opening, number, run, run);
}

// A cell in fixed notation with `decimals` decimals (left in force), its
// separator, then 500 ms.
void printCell(float value, int decimals, const char* after);

} // namespace function_frame
