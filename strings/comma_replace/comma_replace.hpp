// Phrases beside a copy with every blank replaced by a comma.
#pragma once

#include <string>

extern std::string phrases[15];
extern std::string replaced[15];

void replaceBlanksByCommas(int can);
void printReplacedTable(int can);

int runCommaReplace();
