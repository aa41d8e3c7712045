/*
 * Reads words, reverses each one and prints both side by side. The pass hands its functions and
 * globals to runSeriesPass, which reads, reverses and prints in that order. The reversal builds
 * its text in one shared string.
 */
#include "reverse_words.hpp"

#include "recursion_frame.hpp"

#include <iostream>

using namespace recursion_frame;

namespace reverse_words {

std::string words[capacity];
std::string reversedWords[capacity];
std::string word;
std::string reversed;
int length;
int quantity;
int index;

namespace {

constexpr const char* title = "\n\tPrograma que invierte las letras de máximo 20 palabras de un vector";

void printHeader()
{
    std::cout << "\n\t No.  de \t"
                 "  Palabra  "
                 "\t\t  Palabra  ";
    std::cout << "\n\t palabra \t"
                 "  Inicial  "
                 "\t\t Invertida ";
    std::cout << "\n\t---------\t"
                 "-----------"
                 "\t\t-----------";
}

void pass()
{
    runSeriesPass({title, 67, "\n\tIngrese cantidad de palabras a invertir, máximo 20:  ",
                   "\n\tError. Ingrese cantidad de palabras a invertir, máximo 20:  ", capacity,
                   "\n\tCaptura palabras vector inicial", quantity, index, readWords, reverseAllWords, printHeader,
                   printRows});
}

} // namespace

void readWords(int n, int i)
{
    if (n == 0) {
        return;
    }
    std::cout << "\n\tIngrese palabra " << i + 1 << ": ";
    words[i] = readWord();
    readWords(n - 1, i + 1);
}

void reverseAllWords(int count)
{
    for (int i = 0; i < count; ++i) {
        // appendReversed only appends, so leftovers of the previous word would end up in front of
        // this one.
        reversed.clear();
        word = words[i];
        length = static_cast<int>(word.size());
        reversedWords[i] = reverseWord(word, length - 1);
    }
}

std::string reverseWord(const std::string& w, int n)
{
    // An empty word arrives with n = -1, which the cast would turn into a huge index; it returns
    // the cleared string instead.
    if (n >= 0) {
        appendReversed(w, 0, static_cast<std::size_t>(n));
    }
    return reversed;
}

void appendReversed(const std::string& w, std::size_t first, std::size_t last)
{
    if (first == last) {
        reversed += w[first];
        return;
    }
    const std::size_t middle = first + (last - first) / 2;
    // The right half goes first, which is what reverses the order: "abc" splits at 1, appends c,
    // then splits "ab" and appends b and a. As middle stays below last, neither half is ever
    // empty.
    appendReversed(w, middle + 1, last);
    appendReversed(w, first, middle);
}

void printRows(int n, int i)
{
    if (n == 0) {
        return;
    }
    std::cout << "\n\t    " << i + 1 << "\t\t" << words[i] << "   \t\t" << reversedWords[i];
    waitMs(500);
    printRows(n - 1, i + 1);
}

int runReverseWords()
{
    return runCycle("\n\tDesea invertir otro grupo de palabras: S o N\t", recursionCycle, pass);
}

} // namespace reverse_words
