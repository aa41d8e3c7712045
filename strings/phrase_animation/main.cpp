/*
 * Runs the phrase animation dialogue and passes its status to the system.
 */
#include "phrase_animation.hpp"

int main()
{
    return runPhraseAnimation();
}
