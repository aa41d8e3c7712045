/*
 * Shows phrases beside copies whose words start in upper case. The shared frame asks for the
 * count, fills the global phrases through readPhraseItems and then calls printCapitalizedTable,
 * which converts and prints one row at a time.
 */
#include "capitalize_words.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

// The size has to match the program's capacity, since the loops index by the count without
// checking it.
std::string phrases[15];

void toUpperLetter(char& ch)
{
    if (ch >= 'a' && ch <= 'z') {
        ch = static_cast<char>(ch - 32);
    }
}

std::string capitalizeWords(std::string& t)
{
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; i++) {
        if (i == 0) {
            toUpperLetter(t[0]);
        } else if (isBlank(t[i]) && i + 1 < n) {
            // In "el sol" the blank at index 2 turns the "s" at 3 into "S"; a blank in last place
            // has no successor and is skipped.
            toUpperLetter(t[i + 1]);
        }
    }
    return t;
}

void printCapitalizedTable(int can)
{
    std::cout << "\n   Dato\t"
              << "  Frase o cadena inicial  \t"
              << "     Frase o cadena convertida  ";
    std::cout << "\n   ----\t" << std::string(26, '-') << "\t   " << std::string(29, '-');
    for (int i = 0; i < can; i++) {
        // The conversion works in place, so a copy keeps phrases[i] as typed for the first column.
        std::string aux = phrases[i];
        const std::string auxma = capitalizeWords(aux);
        std::cout << "\n   " << i + 1 << "\t" << phrases[i] << "\t   " << auxma;
        waitMs(500);
    }
}

int runCapitalizeWords()
{
    static const StringProgram program{
        .title = "\n\tPrograma que coloca en mayúscula la primera letra de cada palabra",
        .ruleLength = 65,
        .countPrompt = "\n\tDigite el número de frases a procesar máximo 15: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 15: ",
        .capacity = 15,
        .read = readPhraseItems<phrases>,
        .work = printCapitalizedTable,
        .repeatQuestion = "\n\n\n\tDesea procesar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
