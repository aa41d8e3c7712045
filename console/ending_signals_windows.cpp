// The signals that end the program on Windows: Ctrl-C, Ctrl-Break and the
// console's close, logoff and shutdown events, each handled in a thread of
// its own beside the program.
#include "ending_signals.hpp"
#include "signal_cleanups.hpp"

#include <csignal>
#include <initializer_list>

#include <windows.h>

namespace {

// Ctrl-C and Ctrl-Break: the cleanups, then the signal's own end.
void endOnSignal(int sig)
{
    signal_cleanups::run();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Closing the console window, logging off and shutting down end the program
// as Ctrl-C does, cleanups first; other events go on to the next handler.
// The system ends the program itself a few seconds after the event.
BOOL WINAPI endOnClose(DWORD event)
{
    if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT) {
        return FALSE;
    }
    endOnSignal(SIGINT);
    return TRUE;
}

} // namespace

void atSignalEnd(void (*cleanup)())
{
    signal_cleanups::add(cleanup);
    for (int sig : {SIGINT, SIGBREAK}) {
        std::signal(sig, endOnSignal);
    }
    static const bool watched = SetConsoleCtrlHandler(endOnClose, TRUE) != 0;
    (void)watched;
}

// The handlers run beside the program, not in its place: the cleanups wait
// for a step themselves.
EndingSignalsHeld::EndingSignalsHeld() {}

EndingSignalsHeld::~EndingSignalsHeld() {}
