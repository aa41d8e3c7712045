// Single words with the verdict whether each reads the same backwards.
#pragma once

#include <string>

extern std::string words[30];
extern int wordCount;

// "Es palíndromo" when the word's bytes mirror each other, else "No cumple".
std::string checkPalindrome(std::string& w);
void printPalindromeTable(int can);

int runPalindromeCheck();
