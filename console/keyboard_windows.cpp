// The keyboard on Windows: the command interpreter's pause, and the lines
// of the C runtime, which the console edits itself (no key's escape
// sequence reaches them).
#include "keyboard.hpp"

#include <cstdlib>

#include <io.h>

namespace terminal {

void pause()
{
    std::system("pause");
}

// The console's Ctrl-Z ends one read only: the end stays, as a pipe's does.
long readTyped(char* buffer, std::size_t size)
{
    static bool ended = false;
    if (ended) {
        return 0;
    }
    const int got = _read(0, buffer, static_cast<unsigned>(size));
    ended = got == 0;
    return got;
}

} // namespace terminal
