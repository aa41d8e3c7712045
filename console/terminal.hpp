// What the console needs of the platform: the terminal's encoding, clearing,
// colours, the key pause and sleeping.
#pragma once

namespace terminal {

// Sets the console up, before main.
void start();
// The program has selected the user's locale (its encoding can be read there).
void noteLocaleSelected();
// True when the user's locale uses UTF-8: the streams then convert. Decided
// at the first text shown or read, and kept for the run.
bool convertsUtf8();
// Something was written to (or echoed on) the window.
void noteOutput();

void clear();
void greyWindow();
void pause();
void sleepMs(unsigned ms);

// Runs `cleanup` (async-signal-safe) first when a signal ends the program.
void atSignal(void (*cleanup)());

} // namespace terminal
