// The frame of the structure programs: the reader's dialogue, the two cycle
// shapes, the paced report rows and the largest and smallest of a column.
#pragma once

#include "console.hpp"

#include <iostream>

namespace structure_frame {

// The record heading and the record number i + 1.
void recordHeading(const char* heading, int i);

// A whole number from Low to High, as a field's rule (isPositive, of the
// console, is the other one the fields share).
template <int Low, int High>
bool inRange(int v)
{
    return v >= Low && v <= High;
}

// A numeric field: the reader never waits after an error text.
template <class T, class Rule>
T readField(const char* prompt, Rule rule, const char* error)
{
    return readValidated<T>(prompt, rule, error, 0);
}

// Fixed notation with `decimals` decimals, in force from here on.
void fixedDecimals(int decimals);

// The pause after each row of a report.
void endRow();

// The running largest and smallest value of a column and the identifying
// field of the record that holds each. The first record tested sets both;
// after it the tests are strict, so the first record that reaches an
// extreme keeps it, whatever the values.
template <class V, class Id>
struct Extremes {
    V mayor{};
    V menor{};
    Id idMayor{};
    Id idMenor{};
    bool empty = true; // no record tested yet

    void test(V value, const Id& id)
    {
        if (empty || value > mayor) {
            mayor = value;
            idMayor = id;
        }
        if (empty || value < menor) {
            menor = value;
            idMenor = id;
        }
        empty = false;
    }
};

// One extremes line: message, identifying field, joining text, value, unit.
template <class V, class Id>
void printExtreme(const char* message, const Id& id, const char* joining, V value, const char* unit)
{
    std::cout << message << id << joining << value << unit;
}

// Shape A: the same heading before the reading and before the report.
struct ShapeA {
    const char* heading;     // title and rule
    void (*beforeCapture)(); // a question before the reading, or null
    void (*read)();
    void (*report)();
    bool lineEndsAfterReport;
};

// Shape B: an opening heading, and a second heading before the report.
struct ShapeB {
    const char* opening; // title and rule, no line end
    const char* second;  // begins with "\n\n"
    void (*read)();
    void (*report)();
};

// The processing cycles; each returns the exit status.
int runShapeA(const ShapeA& shape);
int runShapeB(const ShapeB& shape);

} // namespace structure_frame
