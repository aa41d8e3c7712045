// The text readers of the string programs.
#pragma once

#include <string>

namespace string_frame {

// One phrase: discards the rest of the current line (at most 1000
// characters), prints the prompt and the phrase's number, then reads up to
// the first "." (consumed, not stored). Line breaks before it are kept.
void readPhrase(std::string& phrase, const char* prompt, int number);

// Phrases into items[0] to items[count - 1], numbered from 1.
void readPhrases(std::string items[], int count, const char* prompt);

// Single whitespace-delimited words into items[0] to items[count - 1];
// nothing is discarded, so one line may answer several prompts.
void readWords(std::string items[], int count);

// The phrase prompt most string programs use.
inline constexpr const char* phrasePrompt = "\n\tDigite frase terminada en punto (.) ";

// The reader of a program that reads its phrases into the global array
// `Items` with the phrase prompt, as a StringProgram's `read`.
template <auto& Items>
void readPhraseItems(int count)
{
    readPhrases(Items, count, phrasePrompt);
}

} // namespace string_frame
