// Phrases with the number of times one character occurs in each.
#pragma once

#include <string>

extern std::string phrases[16];
extern int counts[16];
extern char searchChar;

// Asks for the character and counts it in each phrase.
void countCharInPhrases(int can);
void printCharCountTable(int can);

int runCharSearch();
