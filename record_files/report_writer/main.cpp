/*
 * Starts the report writer and returns its result as the exit status.
 */
#include "report_writer.hpp"

int main()
{
    return runReportWriter();
}
