/*
 * Starts the student file manager and returns its result as the exit status.
 */
#include "student_file.hpp"

int main()
{
    return runStudentFile();
}
