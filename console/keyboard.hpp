// The keyboard: typed lines for the dialogue, and one key for the pause.
#pragma once

#include <cstddef>

namespace terminal {

// The request for a key, then one key at a terminal: one character with
// every byte of its UTF-8 form, or one special key's whole escape sequence;
// what is typed after it stays for the next read.
void pause();

// Reads up to `size` typed bytes from descriptor 0 (a line at a terminal),
// through a signal handled meanwhile; 0 at the end of input, -1 on an error.
// Where typed text converts from UTF-8 at a terminal, the terminal erases
// whole characters (iutf8) from the first read to the end of the program.
long readTyped(char* buffer, std::size_t size);

} // namespace terminal
