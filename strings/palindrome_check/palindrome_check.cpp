/*
 * Tells for single words whether they read the same in both directions. The two callbacks given to
 * the shared frame are linked by wordCount: readStep stores the count along with the words, and
 * work uses it for the table instead of its own argument. A word is judged as its row is printed.
 */
#include "palindrome_check.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

std::string words[30];
int wordCount = 0;

namespace {

// Used by the frame's opening and again by the table, which draws its own heading; titleAgain is
// therefore false below.
constexpr const char* title = "\n\tPrograma que comprueba palabras palíndromo";
constexpr int ruleLength = 42;

void readStep(int can)
{
    wordCount = can;
    readWords(words, wordCount);
}

void work(int)
{
    printPalindromeTable(wordCount);
}

} // namespace

std::string checkPalindrome(std::string& w)
{
    std::string com = "No cumple";
    const std::size_t n = w.size();
    // The length is unsigned, so n - 1 would wrap to a huge index for an empty word; such a word
    // keeps "No cumple".
    if (n > 0) {
        std::size_t i = 0;
        std::size_t j = n - 1;
        // "oso" matches its outer pair and meets at index 1, while "casa" stops at the first pair
        // with i still below j.
        while (i < j && w[i] == w[j]) {
            i++;
            j--;
        }
        // With an even length the indices cross: "anna" ends with i at 2 and j at 1.
        if (i >= j) {
            com = "Es palíndromo";
        }
    }
    return com;
}

void printPalindromeTable(int can)
{
    clearScreen();
    std::cout << "\n\n" << title;
    printRule(ruleLength);
    std::cout << "\n\n";
    std::cout << "\n\tDato\t"
              << "   Palabra  \t\t"
              << " Palíndromo ";
    std::cout << "\n\t----\t" << std::string(12, '-') << "\t\t" << std::string(12, '-');
    for (int i = 0; i < can; i++) {
        std::string aux = words[i];
        const std::string auxma = checkPalindrome(aux);
        std::cout << "\n\t" << i + 1 << "\t" << words[i] << "     \t\t" << auxma;
        waitMs(500);
    }
}

int runPalindromeCheck()
{
    static const StringProgram program{
        .title = title,
        .ruleLength = ruleLength,
        .clearBeforeColours = true,
        .gapAfterTitle = true,
        .countPrompt = "\n\tDigite el número de palabras a procesar máximo 30: ",
        .countError = "\n\tError. Digite el número de palabras a procesar máximo 30: ",
        .capacity = 30,
        .read = readStep,
        .titleAgain = false,
        .gapAfterHeading = false,
        .work = work,
        .repeatQuestion = "\n\n\tDesea procesar otro grupo de palabras S / N\t",
    };
    return runStringProgram(program);
}
