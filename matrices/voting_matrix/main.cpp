/*
 * Passes control to runVotingMatrix, whose result becomes the exit status.
 */
#include "voting_matrix.hpp"

int main()
{
    return runVotingMatrix();
}
