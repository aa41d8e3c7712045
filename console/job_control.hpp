// What the terminal code needs of the signals on POSIX systems: the
// terminal put back when a signal stops or ends the program.
#pragma once

namespace job_control {

// From here on `putBack` runs when a signal ends the program (after the
// cleanups of atSignalEnd) and before a stop (Ctrl-Z, or a read or a write
// from the background); `takeAgain` runs after the stop, and where the stop
// does not happen (an orphaned process group). Both must be async-signal-
// safe. Takes SIGINT, SIGTERM, SIGHUP, SIGQUIT and the stops, but those
// ignored when the program started.
void keepTerminal(void (*putBack)(), void (*takeAgain)());

} // namespace job_control
