// What both platforms' descriptor code shares: the whole write, sleeping.
#include "terminal.hpp"

#include <chrono>
#include <cstring>
#include <thread>

namespace terminal {

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const long done = writeSome(fd, data, size);
        if (done <= 0) {
            return;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

void writeAll(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

void sleepMs(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace terminal
