// The screen at a POSIX terminal: ANSI sequences, sent only where the
// output is a terminal that takes them (TERM) and, for the colours, where
// the user has not asked for none (NO_COLOR).
#include "screen.hpp"
#include "terminal.hpp"
#include "terminal_settings.hpp"

#include <cstdlib>
#include <cstring>

namespace terminal {

namespace {

// Whether anything was shown since the last clear (the colours then only
// apply to what follows, as erasing would lose it).
bool shownSinceClear = true;

// Whether the last text at the terminal left the cursor inside a line.
bool lineOpen = false;

// Escape sequences go only to a terminal that takes them: none where TERM
// is unset or "dumb".
bool takesEscapes()
{
    const char* term = std::getenv("TERM");
    return isTerminal(1) && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

// No colours where NO_COLOR is set to a non-empty value.
bool takesColours()
{
    const char* noColour = std::getenv("NO_COLOR");
    return takesEscapes() && (noColour == nullptr || *noColour == '\0');
}

} // namespace

void clear()
{
    if (takesEscapes()) {
        writeAll(1, "\033[2J\033[3J\033[H");
        shownSinceClear = false;
        lineOpen = false;
    }
}

void greyWindow()
{
    if (!takesColours()) {
        return;
    }
    colourGrey();
    if (!shownSinceClear) {
        // Erasing with the new colours paints the whole window.
        writeAll(1, "\033[2J\033[H");
    }
}

void noteOutput(int fd, char last)
{
    shownSinceClear = true;
    if (isTerminal(fd)) {
        lineOpen = last != '\n';
    }
}

void finish()
{
    putBackForGood();
    if (!lineOpen) {
        return;
    }
    // The shell's prompt then starts a line of its own.
    const int fd = isTerminal(1) ? 1 : 2;
    if (isTerminal(fd)) {
        writeAll(fd, "\n");
    }
    lineOpen = false;
}

} // namespace terminal
