// The test build's console: a mark for each clear, colour setting, pause,
// wait and seed, typed input shown where it is read, and both streams on
// descriptor 1 with a mark where they switch.
#include "console.hpp"
#include "console_build.hpp"
#include "screen.hpp"
#include "terminal.hpp"

#include <cstdlib>
#include <string>

namespace {

// The stream whose text descriptor 1 shows last.
int lastStream = 1;

// Shows `size` bytes of `text` on descriptor 1 after all the streams hold.
void show(const char* text, std::size_t size)
{
    std::cout.flush();
    std::cerr.flush();
    terminal::writeAll(1, text, size);
    terminal::noteOutput(1, text[size - 1]);
}

void mark(const std::string& text)
{
    show(text.data(), text.size());
}

} // namespace

void clearScreen()
{
    mark("[cls]");
}

void setColours()
{
    mark("[colour]");
}

void pauseForKey()
{
    mark("[pause]");
}

void waitMs(unsigned ms)
{
    mark("[wait " + std::to_string(ms) + "]");
}

void seedRandom()
{
    mark("[seed]");
    std::srand(1);
}

namespace console_build {

void start()
{
    terminal::keepStreamBytes();
}

int textDescriptor(int fd)
{
    if (fd != lastStream) {
        terminal::writeAll(1, fd == 2 ? "[stderr]" : "[stdout]");
        lastStream = fd;
    }
    return 1;
}

void inputTaken(const char* typed, std::size_t size)
{
    show(typed, size);
}

} // namespace console_build
