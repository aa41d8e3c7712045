/*
 * Supplies phrase and word input from std::cin, with prompts numbered from 1.
 */
#include "readers.hpp"

#include "console.hpp"

#include <iostream>

namespace string_frame {

void readPhrase(std::string& phrase, const char* prompt, int number)
{
    // Drops the line break left by the previous answer, which would otherwise become the start of
    // the phrase.
    std::cin.ignore(1000, '\n');
    std::cout << prompt << number << ": ";
    std::getline(std::cin, phrase, '.');
}

void readPhrases(std::string items[], int count, const char* prompt)
{
    for (int i = 0; i < count; i++) {
        readPhrase(items[i], prompt, i + 1);
    }
}

void readWords(std::string items[], int count)
{
    for (int i = 0; i < count; i++) {
        std::cout << "\n\tIngrese la palabra " << i + 1 << ":  ";
        items[i] = readWord();
    }
}

} // namespace string_frame
