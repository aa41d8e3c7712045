/*
 * Runs the vowel and consonant dialogue and passes its status to the system.
 */
#include "vowel_count.hpp"

int main()
{
    return runVowelCount();
}
