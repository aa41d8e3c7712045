/*
 * Runs the surname-first dialogue and passes its status to the system.
 */
#include "name_list.hpp"

int main()
{
    return runNameList();
}
