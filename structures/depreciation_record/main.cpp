/*
 * Program entry point; the exit status is whatever runDepreciationRecord returns.
 */
#include "depreciation_record.hpp"

int main()
{
    return runDepreciationRecord();
}
