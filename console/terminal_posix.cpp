// The descriptors on POSIX systems.
#include "terminal.hpp"

#include <unistd.h>

namespace terminal {

long writeSome(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

void keepStreamBytes() {}

} // namespace terminal
