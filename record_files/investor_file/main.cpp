/*
 * Starts the investor record manager and exits with its status.
 */
#include "investor_file.hpp"

int main()
{
    return runInvestorFile();
}
