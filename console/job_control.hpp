// What the terminal code needs of the signals on POSIX systems: the
// terminal put back when a signal stops or ends the program, and the
// foreground, the only place the terminal's settings and colours are
// written from.
#pragma once

namespace job_control {

// From here on `putBack` runs when a signal ends the program (after the
// cleanups of atSignalEnd) and before a stop (Ctrl-Z, or a read or a write
// from the background); `takeAgain` runs after the stop, and where the stop
// does not happen (an orphaned process group). Both must be async-signal-
// safe, and write the terminal only where inForeground is true. Takes every
// signal whose default ends the program and the stops, but those ignored
// when the program started (and, besides SIGINT, SIGTERM, SIGHUP and
// SIGQUIT, those another handler already has).
void keepTerminal(void (*putBack)(), void (*takeAgain)());

// Whether the program's process group is the terminal's foreground one, or
// the terminal is not the program's controlling one (no job control there).
// Async-signal-safe.
bool inForeground();

// Before the keyboard is first read: stops the program's process group
// (SIGTTIN) until it is in the foreground, as a read from the background
// would; false where the stop does not happen (an orphaned process group,
// SIGTTIN ignored).
bool awaitForeground();

} // namespace job_control
