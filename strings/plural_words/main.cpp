/*
 * Runs the plural-forming dialogue and passes its status to the system.
 */
#include "plural_words.hpp"

int main()
{
    return runPluralWords();
}
