// The terminal as the program finds it and as the program sets it (POSIX):
// the keyboard's settings and the colours in force. Whatever the program
// changes is put back when it ends, when a signal ends it and while it is
// stopped, and taken again after a stop. All of it only in the foreground:
// a program in the background writes neither settings nor colours, and a
// stop or an end there leaves the terminal to the program that has it.
#pragma once

namespace terminal {

// Reads the keyboard's settings as found, once, when the program first has
// the terminal in the foreground (stopped until then); false where standard
// input is not a terminal, or the program cannot have it.
bool keyboardFound();

// Whether the keyboard as found echoes what is typed.
bool echoesFound();

// The program's settings of the keyboard, once keyboardFound is true:
// lines, erased by whole UTF-8 characters where `utf8`, or (`oneKey`) each
// key at once, unechoed. The settings as found where they are those.
void setKeyboard(bool oneKey, bool utf8);

// Black text on a light grey background from here on: at once in the
// foreground, from the background once the program is brought to it.
void colourGrey();

// At the end of the program: the terminal as found, for good (a signal or a
// stop after it changes nothing).
void putBackForGood();

} // namespace terminal
