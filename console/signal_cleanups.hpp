// The cleanups a program runs when a signal ends it, kept for the signal
// code of either platform.
#pragma once

namespace signal_cleanups {

// Keeps `cleanup` (async-signal-safe); at most four are kept.
void add(void (*cleanup)());
// Runs the kept cleanups in the order they were added (async-signal-safe).
void run();

} // namespace signal_cleanups
