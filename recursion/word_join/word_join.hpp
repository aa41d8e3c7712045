// Ten words, the first few of them joined in reverse order by recursion.
#pragma once

#include <string>

namespace word_join {

constexpr int size = 10;

extern std::string words[size];

// Reads the ten words.
void readWords();

// Clears the window and lists the ten words, 500 ms after each.
void printWords();

// Words n - 1 down to 0, each followed by one blank.
std::string concatenateWords(int n);

int runWordJoin();

} // namespace word_join
