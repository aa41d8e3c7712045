// What each platform's half of the data file module gives the shared half.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>

namespace data_file::platform {

// Set while this program's "tempo.txt" may exist.
extern volatile std::sig_atomic_t scratchOpen;

inline constexpr const char* scratchName = "tempo.txt";

// The scratch file made new and empty for writing: its handle, -1 when it
// cannot be made.
std::intptr_t openScratch();
// Writes part of `data`: how much, -1 on an error.
long long writeSome(std::intptr_t handle, const char* data, std::size_t size);
// Puts the scratch file on disk and closes it; false when either failed.
bool closeScratch(std::intptr_t handle);
// Once per program: a signal that ends it removes the scratch file while
// scratchOpen is set.
void watchScratch();
void removeScratch();
// Renames the finished scratch file over the data file, in one step.
bool replaceData(const char* fileName);
// True when a new file can be made in the working directory.
bool directoryWritable();

} // namespace data_file::platform
