#include "hex_loop.hpp"

#include "cycle.hpp"
#include "loop_frame.hpp"

#include <iostream>

using namespace loop_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que convierte un número del sistema decimal al hexadecimal!"
                               "\n\t--------------------------------------------------------------------\n";

// The first answer is followed by a line end; the error loop has none.
int readNumberToConvert()
{
    std::cout << "\n\tDigite el número decimal natural:\t";
    int num = 0;
    const bool valid = readNumber(num) && isPositive(num);
    std::cout << std::endl;
    if (valid) {
        return num;
    }
    constexpr const char* error = "\n\tError. Digite el número decimal natural:\t ";
    // Reports the first refusal here; readUntil receives the same text for later ones.
    std::cout << error;
    return readUntil<int>(isPositive, error, 0);
}

void printEcho(int num)
{
    std::cout << "\n\tNúmero digitado en sistema decimal:\t";
    waitMs(500);
    std::cout << num << std::endl << std::endl;
}

void printDigits(const char hexa[], int cuenta)
{
    std::cout << "\n\tNúmero convertido a hexadecimal:\t";
    printDigitsPaced(hexa, cuenta);
    std::cout << std::endl << std::endl;
}

} // namespace

char hexDigit(int r)
{
    // The letters follow from 10 + 55 = 65, the code of 'A', up to 15 + 55 = 70, 'F'.
    return static_cast<char>(r < 10 ? '0' + r : r + 55);
}

int toHex(int num, char hexa[])
{
    int cuenta = 0;
    // Digits come out lowest first: 26 stores 'A' and then '1', and returns 2. Zero would store
    // nothing, and a negative number would give negative remainders, so num must be positive.
    while (num != 0) {
        hexa[cuenta] = hexDigit(num % 16);
        ++cuenta;
        num = num / 16;
    }
    return cuenta;
}

int runHexLoop()
{
    char hexa[capacidad];
    constexpr Cycle cycle{.waitAfter = 500, .errorWait = 500, .closing = "\n\n\t"};
    return runCycle("\n\tDesea convertir otro número: S o  N\t", cycle, [&hexa] {
        printOpening(titulo);
        const int num = readNumberToConvert();
        printEcho(num);
        const int cuenta = toHex(num, hexa);
        printDigits(hexa, cuenta);
    });
}
