/*
 * Runs the word joining program and returns its exit status.
 */
#include "word_join.hpp"

int main()
{
    return word_join::runWordJoin();
}
