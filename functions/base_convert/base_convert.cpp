/*
 * Reads a group of non-negative integers and prints it as three tables, in bases 2, 8 and 16. Each
 * pass that runBaseConvert hands to runCycle fills one array through readDecimals before the print
 * functions read it. Those supply the headings, the base and a local digit buffer to printBase,
 * which has storeDigits fill the buffer for one number at a time.
 */
#include "base_convert.hpp"

#include "function_frame.hpp"

#include <iostream>

using namespace function_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que convierte del sistema numérico decimal a otros sistemas!"
                               "\n\t---------------------------------------------------------------------";

// Prompt and error text of number i + 1.
void askDecimal(const char* text, int i)
{
    std::cout << text << i + 1 << ":  ";
}

// One read of the number, valid or not, then 500 ms.
bool readDecimal(int& valor)
{
    const bool leido = readNumber(valor);
    waitMs(500);
    return leido;
}

// One table: its header and underline, then the ten numbers with their
// digits in `base`.
void printBase(const int nude[], const char* columna, const char* guiones, int base, char digitos[])
{
    std::cout << "\n\tN0. \t\t"
              << "Número decimal\t\t" << columna;
    std::cout << "\n\t----\t\t"
              << "--------------\t\t" << guiones;
    for (int i = 0; i < decimales; ++i) {
        std::cout << "\n\t" << i + 1 << "\t\t" << nude[i] << "    \t\t";
        // storeDigits, as an argument, finishes filling the buffer before printDigitsPaced starts;
        // each number overwrites the digits of the one before.
        printDigitsPaced(digitos, storeDigits(nude[i], base, digitos));
    }
}

// The pause between two tables.
void pauseBetweenTables()
{
    waitMs(500);
    pauseAfterLineEnds(2);
}

} // namespace

// Stores the digits least significant first, without a terminator, and returns their count: 10 in
// base 2 gives '0', '1', '0', '1' and 4. Expects v not negative, which readDecimals ensures, and
// room for every digit.
int storeDigits(int v, int base, char digitos[])
{
    // The loop below would store nothing for zero and return 0.
    if (v == 0) {
        digitos[0] = '0';
        return 1;
    }
    int cuenta = 0;
    while (v != 0) {
        const int r = v % base;
        // 55 is 'A' less 10, so remainder 10 gives 'A' and 15 gives 'F'.
        digitos[cuenta++] = static_cast<char>(r < 10 ? '0' + r : r + 55);
        v = v / base;
    }
    return cuenta;
}

void readDecimals(int nude[])
{
    std::cout << "\n\tCapturando números decimales" << std::endl << std::endl;
    for (int i = 0; i < decimales; ++i) {
        askDecimal("\n\tIngrese el número en sistema decimal ", i);
        // The read comes first, so the sign is tested only on a number that was read; zero is
        // accepted.
        while (!readDecimal(nude[i]) || nude[i] < 0) {
            askDecimal("\n\tEror. Ingrese el número en sistema decimal ", i);
        }
    }
}

void printBinary(int nude[])
{
    char bi[digitosMaximos];
    printBase(nude, "Número binario", "--------------", 2, bi);
}

void printOctal(int nude[])
{
    char oc[digitosMaximos];
    printBase(nude, "Número octal", "------------", 8, oc);
}

void printHexadecimal(int nude[])
{
    char hexa[digitosMaximos];
    printBase(nude, "Número hexadecimal", "------------------", 16, hexa);
}

int runBaseConvert()
{
    int nude[decimales];
    return runCycle("\n\tDesea procesar otro grupo de números decimales: S o  N\t", functionCycle, [&nude] {
        openPass(nude, "\n");
        std::cout << titulo;
        readDecimals(nude);
        retitle(titulo);
        std::cout << "\n\n";
        printBinary(nude);
        pauseBetweenTables();
        printOctal(nude);
        pauseBetweenTables();
        printHexadecimal(nude);
        std::cout << "\n\n";
    });
}
