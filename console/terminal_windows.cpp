// The descriptors on Windows, whose C runtime turns "\n" into "\r\n" in text
// mode.
#include "terminal.hpp"

#include <cstdlib>

#include <fcntl.h>
#include <io.h>

namespace terminal {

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
