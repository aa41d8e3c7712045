// The cleanups a program runs when a signal ends it, kept for the terminal
// code of either platform.
#pragma once

namespace terminal {

// Keeps `cleanup` (async-signal-safe); at most four are kept.
void addSignalCleanup(void (*cleanup)());
// Runs the kept cleanups in the order they were added (async-signal-safe).
void runSignalCleanups();

} // namespace terminal
