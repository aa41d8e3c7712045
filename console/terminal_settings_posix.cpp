// The terminal's settings through termios and ANSI colours, kept so that a
// signal handler can put them back and take them again at any moment.
#include "job_control.hpp"
#include "terminal.hpp"
#include "terminal_settings.hpp"

#include <csignal>
#include <termios.h>

namespace terminal {

namespace {

constexpr const char* colourSequence = "\033[0;30;47m";

// Set while the colours are on; the signal handlers read it.
volatile std::sig_atomic_t coloured = 0;

// The keyboard's settings as found, read once when the program first has
// the terminal in the foreground, and the program's own settings: two slots, so that the one
// in force (ownSlot, -1 for none) is complete whenever a handler reads it.
volatile std::sig_atomic_t inputTaken = 0;
struct termios foundInput;
struct termios ownInput[2];
volatile std::sig_atomic_t ownSlot = -1;

// The terminal as the program found it, unless the program now runs in the
// background, where the terminal is another's (async-signal-safe).
void putBack()
{
    if (!job_control::inForeground()) {
        return;
    }
    if (inputTaken) {
        tcsetattr(0, TCSANOW, &foundInput);
    }
    if (coloured) {
        writeAll(1, "\033[0m");
    }
}

// The program's own settings of the terminal again, unless it now runs in
// the background (async-signal-safe).
void takeAgain()
{
    if (!job_control::inForeground()) {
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

// Before the keyboard is first read: the program in the foreground, stopped
// until it is; false where it cannot be.
bool takenInForeground()
{
    guardChanges();
    return job_control::awaitForeground();
}

bool sameKeyboard(const struct termios& a, const struct termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] &&
           a.c_cc[VTIME] == b.c_cc[VTIME];
}

} // namespace

bool keyboardFound()
{
    static int found = -1;
    if (found < 0) {
        found = isTerminal(0) && takenInForeground() && tcgetattr(0, &foundInput) == 0 ? 1 : 0;
        if (found == 1) {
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
    // In the background they wait for the foreground (takeAgain).
    if (job_control::inForeground()) {
        writeAll(1, colourSequence);
    }
}

void putBackForGood()
{
    putBack();
    coloured = 0;
    ownSlot = -1;
    inputTaken = 0;
}

} // namespace terminal
