/*
 * Each pass fills a vector with consecutive letters, asks for a number of positions, and prints
 * the vector before and after a circular shift. processShift holds the order: setLetters,
 * readPositions, shiftRight, then both prints. The shift writes into a second array, so the
 * initial vector is still intact when it is printed.
 */
#include "vector_shift.hpp"

#include "array_frame.hpp"

using namespace array_frame;

namespace {

bool positionsFit(int nupo)
{
    return nupo >= 0 && nupo < cantidad;
}

// The first read is followed by a line end; the reads after an error are not.
int readPositions()
{
    std::cout << "\n\tDigite el número de posiciones a desplazar < 10:  ";
    waitMs(200);
    int nupo = 0;
    bool leido = readNumber(nupo);
    std::cout << std::endl;
    // A failed read counts as an error just as a number outside 0 to 9 does; leido is tested
    // first, so nupo is not judged after a failure.
    while (!leido || !positionsFit(nupo)) {
        std::cout << "\n\tError. Digite el número de posiciones a desplazar < 10:  ";
        waitMs(200);
        leido = readNumber(nupo);
    }
    return nupo;
}

void printVector(const char* heading, int hyphens, const char letras[])
{
    std::cout << heading;
    printRule(hyphens);
    std::cout << "\n\t";
    for (int i = 0; i < cantidad; ++i) {
        // Written letter by letter, since the array has no terminator and could not be streamed as
        // a string.
        std::cout << " | " << letras[i];
        waitMs(200);
    }
}

void processShift(char vein[], char vemo[])
{
    setLetters(vein);
    waitMs(200);
    // Fixed text that has to agree with the letters setLetters stores and with cantidad.
    std::cout << "\t| A | B | C | D | E | F | G | H | I | J " << std::endl;
    const int nupo = readPositions();
    std::cout << "\n\tProcesando desplazamiento de los elementos del vector";
    shiftRight(vein, vemo, nupo);
    waitMs(200);
    std::cout << std::endl << std::endl << "\n\tImprimir datos de los vectores";
    printRule(30);
    std::cout << std::endl << std::endl;
    printVector("\n\tElementos del Vector inicial", 28, vein);
    std::cout << std::endl << std::endl;
    printVector("\n\tElementos del Vector modificado", 31, vemo);
}

} // namespace

void setLetters(char vein[])
{
    for (int i = 0; i < cantidad; ++i) {
        vein[i] = static_cast<char>('A' + i);
    }
}

void shiftRight(const char vein[], char vemo[], int nupo)
{
    for (int i = 0; i < cantidad; ++i) {
        // The first nupo places take the tail of vein, the rest its beginning. With nupo = 3,
        // vemo[0] is vein[7], 'H', and vemo[3] is vein[0], 'A'; with 0 it is a plain copy. The two
        // arrays must not overlap, or letters would be overwritten before being read.
        vemo[i] = i < nupo ? vein[cantidad - nupo + i] : vein[i - nupo];
    }
}

int runVectorShift()
{
    char vein[cantidad];
    char vemo[cantidad];
    return runCycle("\n\tDesea procesar otro desplazamiento: S o  N\t", arrayCycle(200), [&vein, &vemo] {
        std::cout << std::endl;
        printTitleAndWait("\n\n\tPrograma que desplaza los elementos de un vector!", 50, 200);
        processShift(vein, vemo);
        std::cout << std::endl << std::endl;
    });
}
