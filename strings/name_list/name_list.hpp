// Full names beside the same names written surnames first.
#pragma once

#include <string>

extern std::string names[20];
extern std::string surnameFirst[20];

void readFullNames(int can);
// surnameFirst[i] for each name: the two surnames, ", " and the given name.
void rearrangeNames(int can);
void printNameTable(int can);

int runNameList();
