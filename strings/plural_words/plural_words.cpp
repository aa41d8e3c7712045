/*
 * Forms Spanish plurals from the last letter of each word. readStep stores the count in wordCount
 * along with the words, and work hands that stored count to the table, which forms each plural
 * while printing its row.
 */
#include "plural_words.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

std::string words[25];
int wordCount = 0;

namespace {

// Used both by the frame's opening and by the table's own heading, so the two show the same text
// and rule.
constexpr const char* title = "\n\tPrograma que obtiene el plural de una serie de palabras";
constexpr int ruleLength = 55;

void readStep(int can)
{
    wordCount = can;
    readWords(words, wordCount);
}

void work(int)
{
    printPluralTable(wordCount);
}

} // namespace

bool isVowel(char ch)
{
    return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u';
}

std::string makePlural(std::string& w)
{
    // back() needs at least one character; an empty word is returned unchanged.
    if (!w.empty()) {
        const char last = w.back();
        // A final vowel takes "s", so "casa" gives "casas".
        if (isVowel(last)) {
            w += "s";
        } else if (last == 'z') {
            // The "z" goes before the ending is added: "luz" is cut to "lu" and becomes "luces".
            w.pop_back();
            w += "ces";
        } else {
            // Other endings keep their last letter, as in "flor" and "flores".
            w += "es";
        }
    }
    return w;
}

void printPluralTable(int can)
{
    clearScreen();
    printTitle(title, ruleLength);
    std::cout << "\n\tDato\t"
              << "   Palabra  \t\t"
              << "    Palabra    ";
    std::cout << "\n\t    \t"
              << "   Inicial  \t\t"
              << "   en plural   ";
    std::cout << "\n\t----\t" << std::string(12, '-') << "\t\t" << std::string(15, '-');
    for (int i = 0; i < can; i++) {
        // makePlural edits its argument, so the copy keeps words[i] in the singular for its
        // column.
        std::string aux = words[i];
        const std::string auxma = makePlural(aux);
        std::cout << "\n\t" << i + 1 << "\t" << words[i] << "    \t\t" << auxma;
        waitMs(500);
    }
}

int runPluralWords()
{
    static const StringProgram program{
        .title = title,
        .ruleLength = ruleLength,
        .clearBeforeColours = true,
        .clearEachCycle = false,
        .gapAfterTitle = true,
        .countPrompt = "\n\tDigite el número de palabras a procesar máximo 25: ",
        .countError = "\n\tError. Digite el número de palabras a procesar máximo 25: ",
        .capacity = 25,
        .read = readStep,
        .work = work,
        .repeatQuestion = "\n\n\tDesea procesar otro grupo de palabras S / N\t",
    };
    return runStringProgram(program);
}
