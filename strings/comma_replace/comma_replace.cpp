/*
 * Prints phrases beside versions with commas in place of blanks. The shared frame fills phrases,
 * then work builds replaced from it and prints the two arrays row by row, so the replacement has
 * to run before the table.
 */
#include "comma_replace.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

// Both arrays hold as many entries as the program's capacity, which is what limits the count.
std::string phrases[15];
std::string replaced[15];

void replaceBlanksByCommas(int can)
{
    for (int i = 0; i < can; i++) {
        std::string aux = phrases[i];
        // Iterating by reference changes aux itself, while phrases[i] stays as typed. Blanks are
        // handled one by one, so two in a row become two commas.
        for (char& ch : aux) {
            if (isBlank(ch)) {
                ch = ',';
            }
        }
        replaced[i] = aux;
        aux.clear();
    }
}

void printReplacedTable(int can)
{
    lineEnds(2);
    std::cout << "\n\tNro.\t"
              << "  Frase o cadena inicial  \t"
              << "  Frase o cadena final  ";
    std::cout << "\n\t----\t" << std::string(26, '-') << "\t" << std::string(24, '-');
    for (int i = 0; i < can; i++) {
        std::cout << "\n\t" << i + 1 << "\t" << phrases[i] << "\t\t" << replaced[i];
        waitMs(500);
    }
}

namespace {

void work(int can)
{
    replaceBlanksByCommas(can);
    printReplacedTable(can);
    lineEnds(2);
}

} // namespace

int runCommaReplace()
{
    static const StringProgram program{
        .title = "\n\tPrograma que reemplaza espacios por comas en una serie de frases",
        .ruleLength = 64,
        .countPrompt = "\n\tDigite el número de frases a procesar máximo 15: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 15: ",
        .capacity = 15,
        .read = readPhraseItems<phrases>,
        .work = work,
        .repeatQuestion = "\n\n\tDesea procesar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
