// The shipped console: clears, colours, pauses and waits for real, and seeds
// the random draws with the clock.
#include "console.hpp"
#include "console_build.hpp"
#include "keyboard.hpp"
#include "screen.hpp"
#include "terminal.hpp"

#include <cstdlib>
#include <ctime>

void clearScreen()
{
    std::cout.flush();
    terminal::clear();
}

void setColours()
{
    std::cout.flush();
    terminal::greyWindow();
}

void pauseForKey()
{
    std::cout.flush();
    terminal::pause();
}

void waitMs(unsigned ms)
{
    std::cout.flush();
    terminal::sleepMs(ms);
}

void seedRandom()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

namespace console_build {

void start() {}

int textDescriptor(int fd)
{
    return fd;
}

void inputTaken(const char*, std::size_t) {}

} // namespace console_build
