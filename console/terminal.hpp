// What the console needs of the platform: the terminal's encoding, clearing,
// colours, the key pause, sleeping and the terminal's state at the end.
#pragma once

namespace terminal {

// Sets the console up, before main.
void start();
// The program has selected the user's locale (its encoding can be read there).
void noteLocaleSelected();
// True when text on descriptor `fd` (0 typed, 1 or 2 shown) converts between
// Windows-1252 and UTF-8: under a UTF-8 locale, and at a terminal also under
// an ASCII one (C, POSIX, or a user's locale that failed to load). The
// locale is read at the first text shown or read, and kept for the run.
bool convertsUtf8(int fd);
// Text ending in `last` was written to descriptor `fd`.
void noteOutput(int fd, char last);
// Typed text ending in `last` was read (a terminal has echoed it).
void noteInput(char last);

void clear();
void greyWindow();
void pause();
void sleepMs(unsigned ms);

// At the end of the program: the terminal as the program found it, and a
// line end when the last text left the cursor inside a line.
void finish();

// Runs `cleanup` (async-signal-safe) first when a signal ends the program.
void atSignal(void (*cleanup)());

} // namespace terminal
