// The screen on Windows: the command interpreter clears and colours; the
// console keeps nothing of the program's to put back.
#include "screen.hpp"

#include <cstdlib>

namespace terminal {

void clear()
{
    std::system("cls");
}

void greyWindow()
{
    std::system("color 70");
}

void noteOutput(int, char) {}

void finish() {}

} // namespace terminal
