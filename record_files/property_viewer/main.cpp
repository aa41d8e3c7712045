/*
 * Runs the property viewer once and returns its result as exit status.
 */
#include "property_viewer.hpp"

int main()
{
    return runPropertyViewer();
}
