/*
 * Starts the vehicle record manager and exits with its status.
 */
#include "dealer_file.hpp"

int main()
{
    return runDealerFile();
}
