/*
 * Counts one chosen character in a group of phrases. The shared frame reads the phrases first;
 * work then asks for the character, stores one total per phrase in counts and prints both arrays
 * side by side under the same index.
 */
#include "char_search.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

std::string phrases[16];
int counts[16];
char searchChar = 0;

void countCharInPhrases(int can)
{
    std::cout << "\n\tDigite el caracter a buscar:\t";
    // Extraction with >> skips white space, including a line break left after the last phrase's
    // full stop, so a blank cannot be chosen as the character.
    std::cin >> searchChar;
    for (int i = 0; i < can; i++) {
        const std::string aux = phrases[i];
        int count = 0;
        for (const char ch : aux) {
            // The comparison is by exact byte: "a" occurs once in "Ana", because "A" differs.
            if (ch == searchChar) {
                count++;
            }
        }
        counts[i] = count;
    }
}

void printCharCountTable(int can)
{
    const std::string mes = " vez";
    const std::string mep = " veces";
    lineEnds(2);
    std::cout << "\n\tNro.\t"
              << "  Frase o cadena inicial  \t"
              << "  Número de caracteres  ";
    std::cout << "\n\t----\t" << std::string(26, '-') << "\t" << std::string(24, '-');
    for (int i = 0; i < can; i++) {
        // The singular is for exactly 1, so a total of 0 reads "0 veces".
        std::cout << "\n\t" << i + 1 << "\t" << phrases[i] << "  \t\t" << counts[i] << (counts[i] == 1 ? mes : mep);
        waitMs(500);
    }
}

namespace {

void work(int can)
{
    countCharInPhrases(can);
    printCharCountTable(can);
    lineEnds(2);
}

} // namespace

int runCharSearch()
{
    static const StringProgram program{
        .title = "\n\tPrograma que cuenta sí un carácter se encuentra en una serie de frases",
        .ruleLength = 70,
        .countPrompt = "\n\tDigite el número de frases a procesar máximo 16: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 16: ",
        .capacity = 16,
        .read = readPhraseItems<phrases>,
        .work = work,
        .repeatQuestion = "\n\n\tDesea procesar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
