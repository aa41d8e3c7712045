// What both platforms' terminal code shares: the signal cleanups, the
// note of typed text, sleeping.
#include "terminal.hpp"
#include "signal_cleanups.hpp"

#include <chrono>
#include <csignal>
#include <thread>

namespace terminal {

namespace {

// Cleanups of the program to run when a signal ends it.
void (*volatile signalCleanups[4])() = {};
volatile std::sig_atomic_t signalCleanupCount = 0;

} // namespace

void addSignalCleanup(void (*cleanup)())
{
    if (signalCleanupCount < 4) {
        signalCleanups[signalCleanupCount] = cleanup;
        signalCleanupCount = signalCleanupCount + 1;
    }
}

void runSignalCleanups()
{
    for (int i = 0; i < signalCleanupCount; ++i) {
        signalCleanups[i]();
    }
}

void noteInput(char last)
{
    noteOutput(0, last);
}

void sleepMs(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace terminal
