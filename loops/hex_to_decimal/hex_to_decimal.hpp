// A hexadecimal word shown as its decimal value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Characters of a word that are converted; the rest of a longer word is dropped.
constexpr std::size_t largoMaximo = 19;

// The value of one character: its digit value, or `valor` (the previous
// character's) when it is no hexadecimal digit.
int digitValue(char c, int valor);

// Exact while the value fits in 64 bits (at most 16 significant digits);
// beyond that only the double precision value is known.
struct Decimal {
    std::uint64_t exacto = 0;
    bool cabe = true;
    double aproximado = 0.0;
};

// Each character's value times 16 to the power of its position.
Decimal toDecimal(const std::string& nuhe);

int runHexToDecimal();
