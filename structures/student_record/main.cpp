/*
 * Runs the student grade program and passes its result on as the exit status.
 */
#include "student_record.hpp"

int main()
{
    return runStudentRecord();
}
