// What the two builds of the console do differently, each in a source file
// of its own that CMake picks: console_shipped.cpp for the programs, and
// console_marks.cpp for the test builds (NAME_marks), whose output a test
// compares byte for byte. Besides these, each defines clearScreen,
// setColours, pauseForKey, waitMs and seedRandom of console.hpp: the
// shipped build does them, the test build prints a mark for each instead.
#pragma once

#include <cstddef>

namespace console_build {

// Before the streams are set up. The test build keeps the bytes of the
// streams and of the program's files as they are (no "\r\n" on Windows).
void start();

// The descriptor that text meant for `fd` (1 or 2) goes to. The test build
// sends both to descriptor 1, with the mark [stderr] or [stdout] first where
// the text switches streams.
int textDescriptor(int fd);

// The program's reads have just taken `size` typed bytes (a line, or what
// there is of it). The test build shows them in place, as a terminal's echo
// would have shown them.
void inputTaken(const char* typed, std::size_t size);

} // namespace console_build
