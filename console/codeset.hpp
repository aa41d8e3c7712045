// The terminal's codeset: whether the text of a descriptor converts between
// the programs' Windows-1252 and UTF-8.
#pragma once

namespace terminal {

// Before any text: the console takes the programs' own code page, where it
// has one (Windows); a POSIX terminal has none to set.
void setCodePage();

// The program has selected the user's locale (its codeset can be read there).
void noteLocaleSelected();

// True when text on descriptor `fd` (0 typed, 1 or 2 shown) converts between
// Windows-1252 and UTF-8: under a UTF-8 locale, and at a terminal also under
// an ASCII one (C, POSIX, or a user's locale that failed to load). The
// locale is read at the first text shown or read, and kept for the run.
// Never on Windows, whose console takes the programs' code page.
bool convertsUtf8(int fd);

} // namespace terminal
