/*
 * Starts the advisor check and returns the status runAdvisorCheck gives.
 */
#include "advisor_check.hpp"

int main()
{
    return runAdvisorCheck();
}
