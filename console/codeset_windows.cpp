// The console set to the programs' own code page: nothing converts.
#include "codeset.hpp"

#include <windows.h>

namespace terminal {

void setCodePage()
{
    SetConsoleOutputCP(1252);
    SetConsoleCP(1252);
}

void noteLocaleSelected() {}

bool convertsUtf8(int)
{
    return false;
}

} // namespace terminal
