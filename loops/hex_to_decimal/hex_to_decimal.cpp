#include "hex_to_decimal.hpp"

#include "cycle.hpp"
#include "loop_frame.hpp"

#include <cmath>
#include <iostream>

using namespace loop_frame;

namespace {

constexpr const char* titulo = "\n\n\tPrograma que convierte un número del sistema hexadecimal al decimal!"
                               "\n\t--------------------------------------------------------------------\n";

std::string readHexWord()
{
    std::cout << "\n\tDigite el numero en hexadecimal:\t";
    std::string nuhe = readWord();
    if (nuhe.size() > largoMaximo) {
        nuhe.resize(largoMaximo);
    }
    return nuhe;
}

void printDecimal(const Decimal& decimal)
{
    std::cout << "\n\tNúmero convertido a decimal:\t";
    if (decimal.cabe) {
        std::cout << decimal.exacto;
    } else {
        std::cout << decimal.aproximado;
    }
    std::cout << std::endl << std::endl;
}

} // namespace

int digitValue(char c, int valor)
{
    if (c >= '0' && c <= '9') {
        return c - 48;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 87;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 55;
    }
    return valor;
}

Decimal toDecimal(const std::string& nuhe)
{
    Decimal decimal;
    int valor = 0;
    int longitud = static_cast<int>(nuhe.size());
    for (const char c : nuhe) {
        --longitud;
        // A character that is no digit repeats the value before it, 0 at the start: "1G" gives 1 *
        // 16 + 1 = 17.
        valor = digitValue(c, valor);
        decimal.aproximado = decimal.aproximado + valor * std::pow(16.0, longitud);
        // Zeros leave before the range test, so leading zeros in a 19-character word do not clear
        // `cabe`.
        if (valor == 0) {
            continue;
        }
        // Sixteen positions always fit: only a digit above them leaves the range.
        if (longitud >= 16) {
            decimal.cabe = false;
        } else {
            // Widened before shifting, because position 15 shifts by 60 bits.
            decimal.exacto += static_cast<std::uint64_t>(valor) << (4 * longitud);
        }
    }
    return decimal;
}

int runHexToDecimal()
{
    constexpr Cycle cycle{.waitAfter = 500, .errorWait = 500, .closing = "\n\n\t"};
    return runCycle("\n\tDesea convertir otro número: S o  N\t", cycle, [] {
        printOpening(titulo);
        printDecimal(toDecimal(readHexWord()));
    });
}
