// The keyboard on Windows: the command interpreter's pause, and the lines
// of the C runtime.
#include "keyboard.hpp"

#include <cstdlib>

#include <io.h>

namespace terminal {

void pause()
{
    std::system("pause");
}

long readTyped(char* buffer, std::size_t size)
{
    return _read(0, buffer, static_cast<unsigned>(size));
}

} // namespace terminal
