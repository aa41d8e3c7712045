// What each platform's half of the data file module gives the shared half.
#pragma once

#include "data_file.hpp"

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace data_file::platform {

// Set while this program's "tempo.txt" may exist.
extern volatile std::sig_atomic_t scratchOpen;

inline constexpr const char* scratchName = "tempo.txt";

// The scratch file made new and empty for writing, with what it keeps of
// the data file `fileName`, whose stamp `from` then is: its handle, -1 when
// it cannot be made or given all of that.
std::intptr_t openScratch(const char* fileName, Stamp& from);
// Writes part of `data`: how much, -1 on an error.
long long writeSome(std::intptr_t handle, const char* data, std::size_t size);
// Puts the scratch file on disk and closes it; false when either failed.
// On Windows the file stays open, marked for removal, until replaceData()
// or removeScratch().
bool closeScratch(std::intptr_t handle);
// Once per program: a signal that ends it runs removeScratchOnSignal (the
// shared half defines it).
void watchScratch();
// What a signal that ends the program does first: the scratch file goes
// while scratchOpen is set (async-signal-safe).
void removeScratchOnSignal();
void removeScratch();
// Renames the finished scratch file over the data file, in one step, when
// the data file has the stamp `made` (else Changed), and carries into it
// what another program appended to the old file meanwhile.
Outcome replaceData(const char* fileName, const Stamp& made);

// Where an append of `line` goes in a file of `size` bytes whose last two
// bytes are `tail` ("\n" for those it lacks): `text`, the line after a line
// end when the file's last line has none, written from `at`, which is in
// place of a final end-of-file mark.
struct Placed {
    std::uint64_t at;
    std::string text;
};
Placed placeLine(std::uint64_t size, const char (&tail)[2], std::string_view line);

} // namespace data_file::platform
