/*
 * Process entry point; the exit status is whatever runGradeStats returns.
 */
#include "grade_stats.hpp"

int main()
{
    return runGradeStats();
}
