/*
 * Keeps callbacks in a fixed table, so run needs no allocation inside a signal handler.
 */
#include "signal_cleanups.hpp"

#include <csignal>

namespace signal_cleanups {

namespace {

void (*volatile cleanups[4])() = {};
volatile std::sig_atomic_t count = 0;

} // namespace

void add(void (*cleanup)())
{
    if (count < 4) {
        cleanups[count] = cleanup;
        // Raised last, so a signal in between never meets an empty slot.
        count = count + 1;
    }
}

void run()
{
    for (int i = 0; i < count; ++i) {
        cleanups[i]();
    }
}

} // namespace signal_cleanups
