// Phrases beside a copy with the first letter of each word in upper case.
#pragma once

#include <string>

extern std::string phrases[15];

// A byte from "a" to "z" becomes "A" to "Z"; any other byte stays.
void toUpperLetter(char& ch);
// Upper-cases the first byte and every byte after a blank, in place;
// returns a copy.
std::string capitalizeWords(std::string& t);
void printCapitalizedTable(int can);

int runCapitalizeWords();
