// Job control and the signals that end the program on POSIX systems: the
// program's cleanups and the terminal as found before the signal's own end
// or stop, the terminal taken again after a stop, the wait for the
// foreground, and the holds.
#include "ending_signals.hpp"
#include "job_control.hpp"
#include "signal_cleanups.hpp"
#include "terminal.hpp"

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <unistd.h>

namespace {

// The terminal code's put-back and taking again, once it has changed the
// terminal; the handlers read them.
void (*volatile terminalPutBack)() = nullptr;
void (*volatile terminalTakeAgain)() = nullptr;

// How many stops the program has made (a stop the kernel discards makes
// none).
volatile std::sig_atomic_t stopsMade = 0;

// The signal mask before the outermost hold, and how deep the holds are.
sigset_t maskBeforeHold;
int heldDepth = 0;

void putBackTerminal()
{
    if (auto* putBack = terminalPutBack) {
        putBack();
    }
}

void takeTerminalAgain()
{
    if (auto* takeAgain = terminalTakeAgain) {
        takeAgain();
    }
}

// Held while a handler runs (but SIGCONT's): the stops, so that the terminal
// is put back even from the background, and SIGCONT, whose handler then runs
// once a stop is over.
void setHandler(int sig, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    if (sig != SIGCONT) {
        for (int held : {SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT}) {
            sigaddset(&action.sa_mask, held);
        }
    }
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

void unblock(int sig)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, sig);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

// Every signal that ends the program: the program's cleanups, the terminal
// as found, then the signal's own end.
void endOnSignal(int sig)
{
    signal_cleanups::run();
    putBackTerminal();
    setHandler(sig, SIG_DFL);
    unblock(sig);
    std::raise(sig);
}

// Every signal whose default action ends the program, but SIGKILL and
// SIGSTOP (which cannot be caught) and SIGXFSZ (a write over the file-size
// limit fails instead, where a program ignores it).
sigset_t endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int sig :
         {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,  SIGUSR2,
          SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGPWR, SIGSYS,  SIGSTKFLT}) {
        sigaddset(&set, sig);
    }
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        sigaddset(&set, sig);
    }
    return set;
}

// The ending signals other than the four, where they are at their default
// (a sanitizer's or a launcher's own handlers stay, and so do those ignored).
void takeOtherEndingSignals()
{
    const sigset_t set = endingSignals();
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction now;
        if (sig != SIGINT && sig != SIGTERM && sig != SIGHUP && sig != SIGQUIT && sigismember(&set, sig) == 1 &&
            sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
            setHandler(sig, endOnSignal);
        }
    }
}

// Whether a SIGCONT waits for its handler (held while a stop's runs).
bool continuePending()
{
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1;
}

// SIGTSTP (Ctrl-Z), and SIGTTIN or SIGTTOU in the background: the terminal
// as found, then the stop; SIGCONT takes the terminal again. Where the
// kernel discards the stop (an orphaned process group: the program is the
// terminal's own command) the program goes on as before.
void stopOnSignal(int sig)
{
    const int savedErrno = errno;
    putBackTerminal();
    setHandler(sig, SIG_DFL);
    unblock(sig);
    std::raise(sig);
    setHandler(sig, stopOnSignal);
    if (continuePending()) {
        stopsMade = stopsMade + 1;
    } else {
        takeTerminalAgain();
    }
    errno = savedErrno;
}

void resumeOnSignal(int)
{
    const int savedErrno = errno;
    takeTerminalAgain();
    errno = savedErrno;
}

// A signal ignored when the program started stays ignored (nohup, the
// background jobs of a script).
bool ignored(int sig)
{
    struct sigaction found {};
    return sigaction(sig, nullptr, &found) == 0 && found.sa_handler == SIG_IGN;
}

void takeSignal(int sig, void (*handler)(int))
{
    if (!ignored(sig)) {
        setHandler(sig, handler);
    }
}

void installHandlers()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        takeSignal(sig, endOnSignal);
    }
    for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) {
        takeSignal(sig, stopOnSignal);
    }
    setHandler(SIGCONT, resumeOnSignal);
    takeOtherEndingSignals();
}

} // namespace

void atSignalEnd(void (*cleanup)())
{
    signal_cleanups::add(cleanup);
    installHandlers();
}

EndingSignalsHeld::EndingSignalsHeld()
{
    if (heldDepth++ == 0) {
        const sigset_t set = endingSignals();
        sigprocmask(SIG_BLOCK, &set, &maskBeforeHold);
    }
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    if (--heldDepth == 0) {
        sigprocmask(SIG_SETMASK, &maskBeforeHold, nullptr);
    }
}

namespace job_control {

void keepTerminal(void (*putBack)(), void (*takeAgain)())
{
    terminalPutBack = putBack;
    terminalTakeAgain = takeAgain;
    installHandlers();
}

bool inForeground()
{
    const pid_t owner = tcgetpgrp(terminal::isTerminal(0) ? 0 : 1);
    return owner < 0 || owner == getpgrp();
}

bool awaitForeground()
{
    installHandlers();
    while (!inForeground()) {
        // Ignored, the read from the background fails instead.
        if (ignored(SIGTTIN)) {
            return false;
        }
        const std::sig_atomic_t before = stopsMade;
        // The whole process group stops, as for a read from the background.
        kill(0, SIGTTIN);
        if (stopsMade == before) {
            return false;
        }
    }
    return true;
}

} // namespace job_control

// In the sanitizer build, SIGBUS stays one of the ending signals above
// rather than the sanitizer's report (no other build reads this).
extern "C" const char* __asan_default_options()
{
    return "handle_sigbus=0";
}
