// The keyboard: typed lines for the dialogue, and one key for the pause.
#pragma once

#include <cstddef>

namespace terminal {

// The request for a key, then one key at a terminal: one character with
// every byte of its UTF-8 form, or one special key's whole escape sequence
// (a paste's markers are no key); what is typed after it, however much,
// stays for the next reads, which show it as the terminal's echo would
// have; no wait once typed input has ended. On Windows the interpreter's
// own pause.
void pause();

// Reads up to `size` typed bytes from descriptor 0 (a line at a terminal),
// through a signal handled meanwhile; 0 at the end of input, -1 on an error.
// At a terminal the escape sequences of keys (arrows, function keys, Alt)
// and a paste's markers are left out whole: only text is read (a Windows
// console edits the line itself and passes none). The end of
// input is final: once a read gives 0 (Ctrl-D, after a partial line too),
// every later one does. Where typed text converts from UTF-8 at a terminal,
// the terminal erases whole characters (iutf8) from the first read to the
// end of the program.
long readTyped(char* buffer, std::size_t size);

} // namespace terminal
