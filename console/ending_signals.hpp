// The signals that end the program: a program's cleanups when one does,
// and the steps they must not cut in half.
#pragma once

// Runs `cleanup` when a signal ends the program (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, and every other signal whose default action ends it and that the
// program has not set otherwise), before the terminal is restored. It must
// be async-signal-safe; at most four are kept.
void atSignalEnd(void (*cleanup)());

// While an object lives, the signals that would end the program wait, so
// that a step is not left half-done (on POSIX systems; on Windows the
// cleanups of atSignalEnd wait for such a step instead). The holds nest.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
};
