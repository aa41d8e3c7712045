/*
 * Replays typed phrases as though they were being written on the screen. The shared frame reads
 * the group into phrases, then animatePhrases prints a numbered row for each and sends out its
 * text byte by byte with a pause after each write.
 */
#include "phrase_animation.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

std::string phrases[20];

void readPhrasesForAnimation(int can)
{
    std::cout << "\n\tDigite las frases terminadas en punto (.)\n\n";
    readPhrases(phrases, can, "\n\tFrase ");
}

void animatePhrases(int can)
{
    lineEnds(2);
    std::cout << "\n\tDato\t\t"
              << "        Frase o cadena inicial        ";
    std::cout << "\n\t----\t\t" << std::string(38, '-');
    for (int i = 0; i < can; i++) {
        std::string aux = phrases[i];
        std::cout << "\n\t" << i + 1 << "\t\t";
        for (const char ch : aux) {
            // Flushing before the wait pushes the byte out; buffered output could otherwise appear
            // in bursts.
            std::cout << ch << std::flush;
            // The pause also follows the last byte, so a phrase of 10 bytes takes about 2 seconds.
            waitMs(200);
        }
        aux.clear();
    }
}

int runPhraseAnimation()
{
    static const StringProgram program{
        .title = "\n\tPrograma que simula animación de una serie de frases",
        .ruleLength = 52,
        .countPrompt = "\n\n\tDigite el número de frases a procesar máximo 20: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 20: ",
        .capacity = 20,
        .read = readPhrasesForAnimation,
        .gapAfterHeading = false,
        .work = animatePhrases,
        .repeatQuestion = "\n\n\n\tDesea procesar otro grupo de frases S / N\t",
    };
    return runStringProgram(program);
}
