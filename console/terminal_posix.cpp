// The descriptors on POSIX systems.
#include "terminal.hpp"

#include <unistd.h>

namespace terminal {

namespace {

// Whether descriptors 0 to 2 are terminals: unknown (-1) until first asked.
int terminalState[3] = {-1, -1, -1};

} // namespace

bool isTerminal(int fd)
{
    if (terminalState[fd] < 0) {
        terminalState[fd] = isatty(fd) ? 1 : 0;
    }
    return terminalState[fd] == 1;
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

void keepStreamBytes() {}

} // namespace terminal
