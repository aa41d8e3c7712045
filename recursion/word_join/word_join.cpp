/*
 * Reads ten words, lists them on a cleared window and joins as many as the user asks for, last one
 * first. The words stay in a shared array that readWords must fill before the other functions use
 * it.
 */
#include "word_join.hpp"

#include "recursion_frame.hpp"

#include <iostream>

using namespace recursion_frame;

namespace word_join {

std::string words[size];

namespace {

constexpr const char* title = "\n\n\n\tPrograma que concatena palabras de un vector";

void pass()
{
    printTitle(title, 44);
    std::cout << "\n\n";
    readWords();
    lineEnds(2);
    printWords();
    lineEnds(2);
    // The upper limit equals the array size, which keeps words[n - 1] within bounds in
    // concatenateWords.
    const int num = readInRange("\n\tDigite el número de palabras a concatenar < 11:\t", 1, size,
                                "\n\tError. Digite el número de palabras a concatenar < 11:\t");
    lineEnds(2);
    std::cout << "\n\tEl resultado de concatenar " << num << " palabras es:";
    waitMs(500);
    lineEnds(2);
    std::cout << "\t" << concatenateWords(num);
    lineEnds(2);
}

} // namespace

void readWords()
{
    std::cout << "\n\n\n\tCaptura y alamcenamiento de palabras";
    for (int i = 0; i < size; ++i) {
        std::cout << "\n\tIngrese la palabra " << i + 1 << "\t";
        words[i] = readWord();
    }
}

void printWords()
{
    clearScreen();
    printTitle(title, 44);
    lineEnds(2);
    std::cout << "\n\tImprimir palabras almacenadas";
    lineEnds(2);
    std::cout << "\n\tNro.\t\t"
                 "Palabra";
    std::cout << "\n\t----\t\t"
                 "-------";
    for (int i = 0; i < size; ++i) {
        std::cout << "\n\t" << i + 1 << "\t\t" << words[i];
        waitMs(500);
    }
}

std::string concatenateWords(int n)
{
    std::string palas;
    if (n == 0) {
        return palas;
    }
    palas = words[n - 1];
    // Puts the current word ahead of the rest: with a, b, c stored and n = 3 the result is "c b a
    // ", and the empty string at n = 0 ends it.
    return palas + " " + concatenateWords(n - 1);
}

int runWordJoin()
{
    return runCycle("\n\n\tDesea concatenar otras palabras: S o N\t", recursionCycle, pass);
}

} // namespace word_join
