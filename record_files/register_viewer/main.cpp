/*
 * Runs the register viewer once and returns its result as exit status.
 */
#include "register_viewer.hpp"

int main()
{
    return runRegisterViewer();
}
