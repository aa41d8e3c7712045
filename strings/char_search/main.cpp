/*
 * Runs the character-counting dialogue and passes its status to the system.
 */
#include "char_search.hpp"

int main()
{
    return runCharSearch();
}
