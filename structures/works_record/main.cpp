/*
 * Runs the works project program and passes its result on as the exit status.
 */
#include "works_record.hpp"

int main()
{
    return runWorksRecord();
}
