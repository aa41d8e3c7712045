/*
 * Runs the word-capitalising dialogue and passes its status to the system.
 */
#include "capitalize_words.hpp"

int main()
{
    return runCapitalizeWords();
}
