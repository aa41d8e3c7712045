/*
 * Shows a group of phrases as typed next to the same group in descending order. The reader fills
 * phrases and a working copy in sorted; work then reorders only the copy. The table therefore
 * pairs typed order with rank, and the two phrases in a row need not be the same text.
 */
#include "phrase_sort.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <algorithm>
#include <iostream>

using namespace string_frame;

std::string phrases[20];
std::string sorted[20];

void readPhrasesForSort(int can)
{
    for (int i = 0; i < can; i++) {
        readPhrase(phrases[i], "\n\tDigite la frase terminada en punto (.) ", i + 1);
        sorted[i] = phrases[i];
    }
}

bool orderedBefore(const std::string& a, const std::string& b)
{
    // Plain char may be signed, which would place bytes above 127 before the ASCII letters;
    // comparing them as unsigned prevents that.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

void sortPhrasesDescending(int can)
{
    // After pass i, sorted[i] holds the greatest of the entries from i on. "b", "c", "a" become
    // "c", "b", "a" in the first pass, and a count of 1 needs no pass.
    for (int i = 0; i < can - 1; i++) {
        for (int j = i + 1; j < can; j++) {
            // The comparison is strict, so equal phrases are not exchanged.
            if (orderedBefore(sorted[i], sorted[j])) {
                const std::string aux = sorted[i];
                sorted[i] = sorted[j];
                sorted[j] = aux;
            }
        }
    }
}

void printSortTable(int can)
{
    lineEnds(2);
    std::cout << "\n\tNro.\t"
              << "    Frase inicial      \t\t"
              << "       Frase ordenada     ";
    std::cout << "\n\t----\t" << std::string(23, '-') << "\t\t" << std::string(26, '-');
    for (int i = 0; i < can; i++) {
        std::cout << "\n\t" << i + 1 << "\t" << phrases[i] << "\t\t" << sorted[i];
        waitMs(500);
    }
}

namespace {

void work(int can)
{
    sortPhrasesDescending(can);
    printSortTable(can);
    lineEnds(2);
}

} // namespace

int runPhraseSort()
{
    static const StringProgram program{
        .title = "\n\tPrograma que ordena en forma descendente una serie de frases",
        .ruleLength = 60,
        .gapAfterTitle = true,
        .countPrompt = "\n\tDigite el número de frases a ordenar máximo 20: ",
        .countError = "\n\tError. Digite el número de frases a ordenar máximo 20: ",
        .capacity = 20,
        .read = readPhrasesForSort,
        .gapAfterHeading = false,
        .work = work,
        .repeatQuestion = "\n\n\tDesea ordenar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
