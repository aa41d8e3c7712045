// The terminal's settings through termios and ANSI colours, kept so that a
// signal handler can put them back and take them again at any moment.
#include "job_control.hpp"
#include "terminal.hpp"
#include "terminal_settings.hpp"

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace terminal {

namespace {

// Whether descriptors 0 to 2 are terminals: unknown (-1) until first asked.
int terminalState[3] = {-1, -1, -1};

constexpr const char* colourSequence = "\033[0;30;47m";

// Set while the colours are on; the signal handlers read it.
volatile std::sig_atomic_t coloured = 0;

// The keyboard's settings as found, read once when the program first takes
// the terminal, and the program's own settings: two slots, so that the one
// in force (ownSlot, -1 for none) is complete whenever a handler reads it.
volatile std::sig_atomic_t inputTaken = 0;
struct termios foundInput;
struct termios ownInput[2];
volatile std::sig_atomic_t ownSlot = -1;

// The terminal as the program found it (async-signal-safe).
void putBack()
{
    if (inputTaken) {
        tcsetattr(0, TCSANOW, &foundInput);
    }
    if (coloured) {
        writeAll(1, "\033[0m");
    }
}

// Whether the program's process group is the terminal's foreground one.
bool inForeground()
{
    const int fd = isTerminal(0) ? 0 : 1;
    return tcgetpgrp(fd) == getpgrp();
}

// The program's own settings of the terminal again, unless it now runs in
// the background (async-signal-safe).
void takeAgain()
{
    if (!inForeground()) {
        return;
    }
    const int slot = ownSlot;
    if (inputTaken && slot >= 0) {
        tcsetattr(0, TCSANOW, &ownInput[slot]);
    }
    if (coloured) {
        writeAll(1, colourSequence);
    }
}

// From the first change on, the signals that end or stop the program put
// the terminal back.
void guardChanges()
{
    job_control::keepTerminal(putBack, takeAgain);
}

bool sameKeyboard(const struct termios& a, const struct termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] &&
           a.c_cc[VTIME] == b.c_cc[VTIME];
}

} // namespace

bool isTerminal(int fd)
{
    if (terminalState[fd] < 0) {
        terminalState[fd] = isatty(fd) ? 1 : 0;
    }
    return terminalState[fd] == 1;
}

bool keyboardFound()
{
    static int found = -1;
    if (found < 0) {
        found = isTerminal(0) && tcgetattr(0, &foundInput) == 0 ? 1 : 0;
        if (found == 1) {
            guardChanges();
            inputTaken = 1;
        }
    }
    return found == 1;
}

bool echoesFound()
{
    return (foundInput.c_lflag & ECHO) != 0;
}

void setKeyboard(bool oneKey, bool utf8)
{
    struct termios wanted = foundInput;
    if (utf8) {
        wanted.c_iflag |= IUTF8;
    }
    if (oneKey) {
        wanted.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        wanted.c_cc[VMIN] = 1;
        wanted.c_cc[VTIME] = 0;
    }
    const int inForce = ownSlot;
    if (inForce >= 0 && sameKeyboard(wanted, ownInput[inForce])) {
        return;
    }
    if (sameKeyboard(wanted, foundInput)) {
        if (ownSlot >= 0) {
            // Cleared first, so that a stop from here on leaves it as found.
            ownSlot = -1;
            tcsetattr(0, TCSANOW, &foundInput);
        }
        return;
    }
    const int slot = inForce == 0 ? 1 : 0;
    ownInput[slot] = wanted;
    ownSlot = slot;
    tcsetattr(0, TCSANOW, &ownInput[slot]);
}

void colourGrey()
{
    guardChanges();
    coloured = 1;
    writeAll(1, colourSequence);
}

void putBackForGood()
{
    putBack();
    coloured = 0;
    ownSlot = -1;
    inputTaken = 0;
}

} // namespace terminal
