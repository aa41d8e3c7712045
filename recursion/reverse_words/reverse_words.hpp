// Up to twenty words beside their reversals, by recursion.
#pragma once

#include <cstddef>
#include <string>

namespace reverse_words {

constexpr int capacity = 20;

extern std::string words[capacity];
extern std::string reversedWords[capacity];
extern std::string word;
extern std::string reversed;
extern int length;
extern int quantity;
extern int index;

// Reads words[i] to words[i + n - 1].
void readWords(int n, int i);

// reversedWords[i] for the first `count` words.
void reverseAllWords(int count);

// Appends characters n down to 0 of w to `reversed`; returns a copy of it.
std::string reverseWord(const std::string& w, int n);

// Appends characters last down to first of w to `reversed`. Each call
// halves its range, so the depth grows with the logarithm of the length
// and no word, however long, exhausts the stack.
void appendReversed(const std::string& w, std::size_t first, std::size_t last);

// Rows i to i + n - 1, 500 ms after each.
void printRows(int n, int i);

int runReverseWords();

} // namespace reverse_words
