/*
 * Runs the tax structure program and passes its result on as the exit status.
 */
#include "tax_record.hpp"

int main()
{
    return runTaxRecord();
}
