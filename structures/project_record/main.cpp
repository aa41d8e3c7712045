/*
 * Program entry point; the exit status is whatever runProjectRecord returns.
 */
#include "project_record.hpp"

int main()
{
    return runProjectRecord();
}
