// The descriptors on Windows, whose C runtime turns "\n" into "\r\n" in text
// mode.
#include "terminal.hpp"

#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace terminal {

namespace {

// Whether descriptors 0 to 2 are consoles: unknown (-1) until first asked.
int consoleState[3] = {-1, -1, -1};

} // namespace

// A console, not any character device (NUL is one too).
bool isTerminal(int fd)
{
    if (consoleState[fd] < 0) {
        DWORD mode = 0;
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        consoleState[fd] = handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? 1 : 0;
    }
    return consoleState[fd] == 1;
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, static_cast<unsigned>(size));
}

void keepStreamBytes()
{
    _fmode = _O_BINARY;
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

} // namespace terminal
