/*
 * Runs the word reversal program and returns its exit status.
 */
#include "reverse_words.hpp"

int main()
{
    return reverse_words::runReverseWords();
}
