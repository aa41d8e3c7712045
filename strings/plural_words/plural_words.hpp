// Single words beside their plurals.
#pragma once

#include <string>

extern std::string words[25];
extern int wordCount;

// "a", "e", "i", "o", "u" only.
bool isVowel(char ch);
// Turns the word into its plural in place and returns a copy.
std::string makePlural(std::string& w);
void printPluralTable(int can);

int runPluralWords();
