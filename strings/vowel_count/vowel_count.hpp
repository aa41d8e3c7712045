// Phrases with their numbers of vowels and consonants.
#pragma once

#include <string>

extern std::string phrases[10];
extern int vowelCount[10];
extern int consonantCount[10];

// Vowels are the ten ASCII letters a, e, i, o, u in either case; every other
// byte but the blank counts as a consonant.
void countVowelsConsonants(int can);
void printVowelTable(int can);

int runVowelCount();
