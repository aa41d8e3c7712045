/*
 * Starts the article record manager and exits with its status.
 */
#include "production_file.hpp"

int main()
{
    return runProductionFile();
}
