/*
 * Runs the blank-to-comma dialogue and passes its status to the system.
 */
#include "comma_replace.hpp"

int main()
{
    return runCommaReplace();
}
