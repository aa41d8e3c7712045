// The descriptors of the platform: which are terminals, writing, the bytes
// of the streams, and sleeping.
#pragma once

#include <cstddef>

namespace terminal {

// Whether descriptor `fd` (0 to 2) is a terminal (on Windows a console),
// asked once. Async-signal-safe once asked.
bool isTerminal(int fd);

// Writes part of `data` to descriptor `fd` (1 or 2): how much, 0 or less on
// an error. Async-signal-safe on POSIX systems.
long writeSome(int fd, const char* data, std::size_t size);

// Writes all of `data` to descriptor `fd`, retrying short writes; stops at
// an error. Async-signal-safe where writeSome is.
void writeAll(int fd, const char* data, std::size_t size);

// Writes the text (not empty) to descriptor `fd`, as writeAll.
void writeAll(int fd, const char* text);

// From here on the standard streams and the files the program opens keep
// their bytes as they are: no "\r\n" for "\n" on Windows (POSIX streams
// always do).
void keepStreamBytes();

void sleepMs(unsigned ms);

} // namespace terminal
