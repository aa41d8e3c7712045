// What the console needs of the platform: the terminal's encoding, clearing,
// colours, the key pause, sleeping and the terminal's state at the end.
#pragma once

#include <cstddef>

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
// The request for a key, then one key at a terminal: one character with
// every byte of its UTF-8 form, or one special key's whole escape sequence;
// what is typed after it stays for the next read.
void pause();
// Reads up to `size` typed bytes from descriptor 0 (a line at a terminal),
// through a signal handled meanwhile; 0 at the end of input, -1 on an error.
// Where typed text converts from UTF-8 at a terminal, the terminal erases
// whole characters (iutf8) from the first read to the end of the program.
long readTyped(char* buffer, std::size_t size);
// Writes part of `data` to descriptor `fd` (1 or 2): how much, 0 or less on
// an error.
long writeSome(int fd, const char* data, std::size_t size);
void sleepMs(unsigned ms);

// At the end of the program: the terminal as the program found it, and a
// line end when the last text left the cursor inside a line. A stop and a
// signal that ends the program put it back too; where a stop does not
// happen (an orphaned process group) the program goes on as before it.
void finish();

// Runs `cleanup` (async-signal-safe) first when a signal ends the program:
// any signal whose default action ends it, where the program has not set it
// otherwise (SIGINT, SIGTERM, SIGHUP and SIGQUIT unless ignored).
void atSignal(void (*cleanup)());

// Between the two, the signals that would end the program wait (POSIX; on
// Windows the Ctrl-C handler runs beside the program, which the cleanups
// wait for instead). The holds nest.
void holdEndingSignals();
void releaseEndingSignals();

} // namespace terminal
