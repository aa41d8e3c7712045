/*
 * Runs the descending sort dialogue and passes its status to the system.
 */
#include "phrase_sort.hpp"

int main()
{
    return runPhraseSort();
}
