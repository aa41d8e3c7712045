// The terminal as the program finds it and as the program sets it (POSIX):
// which descriptors are terminals, the keyboard's settings and the colours
// in force. Whatever the program changes is put back when it ends, when a
// signal ends it and while it is stopped, and taken again after a stop.
#pragma once

namespace terminal {

// Whether descriptor `fd` (0 to 2) is a terminal, asked once.
bool isTerminal(int fd);

// Reads the keyboard's settings as found, once; false where standard input
// is not a terminal.
bool keyboardFound();

// Whether the keyboard as found echoes what is typed.
bool echoesFound();

// The program's settings of the keyboard, once keyboardFound is true:
// lines, erased by whole UTF-8 characters where `utf8`, or (`oneKey`) each
// key at once, unechoed. The settings as found where they are those.
void setKeyboard(bool oneKey, bool utf8);

// Black text on a light grey background from here on.
void colourGrey();

// At the end of the program: the terminal as found, for good (a signal or a
// stop after it changes nothing).
void putBackForGood();

} // namespace terminal
