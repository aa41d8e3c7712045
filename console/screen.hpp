// What the program shows besides its own text: the clear, the colours and,
// at the end, the line the shell's prompt starts on.
#pragma once

namespace terminal {

// Clears the window and puts the cursor at the top left.
void clear();
// Black text on a light grey background for the whole window.
void greyWindow();

// Text ending in `last` was written to descriptor `fd`.
void noteOutput(int fd, char last);
// Typed text ending in `last` was read (a terminal has echoed it).
inline void noteInput(char last)
{
    noteOutput(0, last);
}

// At the end of the program: the terminal as the program found it, and a
// line end when the last text left the cursor inside a line. A stop and a
// signal that ends the program put it back too; where a stop does not
// happen (an orphaned process group) the program goes on as before it.
void finish();

} // namespace terminal
