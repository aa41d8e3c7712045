/*
 * Lists the phrases whose byte length falls inside a range given by the user. Reading also records
 * the greatest length in maxLen, which then limits the bounds that showPhrasesInLengthRange
 * accepts, so the reader must run before the listing.
 */
#include "length_filter.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>
#include <utility>

using namespace string_frame;

std::string phrases[20];
int maxLen = 0;

void readPhrasesTrackMaxLength(int can)
{
    // Each group starts afresh; a longer phrase from the previous group would otherwise keep the
    // limit too high.
    maxLen = 0;
    for (int i = 0; i < can; i++) {
        readPhrase(phrases[i], phrasePrompt, i + 1);
        const std::string aux = phrases[i];
        if (static_cast<std::size_t>(maxLen) < aux.size()) {
            maxLen = static_cast<int>(aux.size());
        }
    }
}

namespace {

// A bound from 1 to maxLen; text counts as a value out of range.
int readBound(const char* prompt, const char* error)
{
    std::cout << prompt << maxLen << "  ";
    int bound = 0;
    // The order of the tests matters: bound is compared only after readNumber reports success.
    // With maxLen at 12, the values 1 to 12 are accepted.
    while (!readNumber(bound) || bound <= 0 || bound > maxLen) {
        std::cout << error << maxLen << "  ";
    }
    return bound;
}

void printListHead()
{
    std::cout << "\n   Dato\t\t"
              << "      Frase o cadena inicial      ";
    std::cout << "\n   ----\t\t" << std::string(34, '-');
}

} // namespace

void showPhrasesInLengthRange(int can)
{
    if (maxLen == 0) {
        // Every phrase is empty: no bound can be given and none would list.
        printListHead();
        return;
    }
    int l1 = readBound("\n\n\tIngrese longitud inferior de la frase a mostrar < ",
                       "\n\tError. Ingrese longitud inferior de la frase a mostrar < ");
    int l2 = readBound("\n\n\tIngrese longitud superior de la frase a mostrar <= ",
                       "\n\tError. Ingrese longitud superior de la frase a mostrar < ");
    // The bounds may come in either order: 10 and then 3 become 3 to 10, which lists lengths 4 and
    // 9 but not 12.
    if (l1 > l2) {
        std::swap(l1, l2);
    }
    printListHead();
    for (int i = 0; i < can; i++) {
        const auto length = phrases[i].size();
        // Both ends are included, and since l1 is at least 1, an empty phrase is not listed.
        if (static_cast<std::size_t>(l1) <= length && length <= static_cast<std::size_t>(l2)) {
            std::cout << "\n   " << i + 1 << "\t\t" << phrases[i];
            waitMs(500);
        }
    }
}

int runLengthFilter()
{
    static const StringProgram program{
        .title = "\n\tPrograma que muestra frases cuya longitud está en un rango",
        .ruleLength = 58,
        .countPrompt = "\n\n\tDigite el número de frases a procesar máximo 20: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 20: ",
        .capacity = 20,
        .read = readPhrasesTrackMaxLength,
        .gapAfterHeading = false,
        .work = showPhrasesInLengthRange,
        .repeatQuestion = "\n\n\n\tDesea procesar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
