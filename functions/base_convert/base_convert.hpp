// Ten decimal numbers in binary, octal and hexadecimal.
#pragma once

inline constexpr int decimales = 10;
// Room for the digits of one number, least significant first.
inline constexpr int digitosMaximos = 100;

void readDecimals(int nude[]);
void printBinary(int nude[]);
void printOctal(int nude[]);
void printHexadecimal(int nude[]);

// Stores the digits of v (0 or more) in `base` into `digitos`, least
// significant first (upper-case A to F); returns their count. 0 has the
// single digit 0.
int storeDigits(int v, int base, char digitos[]);

int runBaseConvert();
