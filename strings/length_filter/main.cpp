/*
 * Runs the length-range dialogue and passes its status to the system.
 */
#include "length_filter.hpp"

int main()
{
    return runLengthFilter();
}
