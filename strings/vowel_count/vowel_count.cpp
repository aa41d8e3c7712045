/*
 * Splits the bytes of each phrase into blanks, vowels and the rest, and tabulates the last two.
 * The shared frame fills phrases, then work counts into vowelCount and consonantCount and prints
 * them; the three arrays are tied together by index.
 */
#include "vowel_count.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <cstring>
#include <iostream>

using namespace string_frame;

std::string phrases[10];
int vowelCount[10];
int consonantCount[10];

namespace {

bool isCountedVowel(char ch)
{
    // strchr treats the closing null of its string as part of the search, so without the first
    // test a null byte would count as a vowel.
    return ch != '\0' && std::strchr("aeiouAEIOU", ch) != nullptr;
}

} // namespace

void countVowelsConsonants(int can)
{
    for (int i = 0; i < can; i++) {
        std::string aux = phrases[i];
        int blanks = 0;
        int vowels = 0;
        for (const char ch : aux) {
            if (isBlank(ch)) {
                blanks++;
            }
            if (isCountedVowel(ch)) {
                vowels++;
            }
        }
        vowelCount[i] = vowels;
        // Consonants are what remains: "Hola mundo" has 10 bytes, 1 blank and 4 vowels, which
        // leaves 5. No byte is both a blank and a vowel, so nothing is subtracted twice, but
        // digits and punctuation stay in the remainder.
        consonantCount[i] = static_cast<int>(aux.size()) - blanks - vowels;
        aux.clear();
    }
}

void printVowelTable(int can)
{
    lineEnds(2);
    std::cout << "\n\tNro.\t"
              << "   Frase o cadena de texto   \t"
              << "Vocales\t\t"
              << "Consonantes";
    std::cout << "\n\t----\t" << std::string(29, '-') << "\t" << std::string(7, '-') << "\t\t" << std::string(11, '-');
    for (int i = 0; i < can; i++) {
        // The phrase comes from the untouched array, since the counting works on a copy.
        std::cout << "\n\t" << i + 1 << "\t" << phrases[i] << "   \t" << vowelCount[i] << "\t\t" << consonantCount[i];
        waitMs(500);
    }
    lineEnds(2);
}

namespace {

void work(int can)
{
    countVowelsConsonants(can);
    printVowelTable(can);
    lineEnds(2);
}

} // namespace

int runVowelCount()
{
    static const StringProgram program{
        .title = "\n\tPrograma que cuenta vocales y consonantes en una serie de frases",
        .ruleLength = 64,
        .gapAfterTitle = true,
        .countPrompt = "\n\tDigite el número de frases a procesar máximo 10: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 10: ",
        .capacity = 10,
        .read = readPhraseItems<phrases>,
        .work = work,
        .repeatQuestion = "\n\n\tDesea procesar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
