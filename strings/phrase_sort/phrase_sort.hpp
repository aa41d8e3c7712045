// Phrases as typed beside the same phrases in descending byte order.
#pragma once

#include <string>

extern std::string phrases[20];
extern std::string sorted[20];

void readPhrasesForSort(int can);
// True when `a` orders strictly before `b`: unsigned bytes from the first
// on, a proper prefix before the longer text.
bool orderedBefore(const std::string& a, const std::string& b);
void sortPhrasesDescending(int can);
void printSortTable(int can);

int runPhraseSort();
