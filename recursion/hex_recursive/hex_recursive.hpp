// Twelve positive numbers in decimal and in hexadecimal, by recursion.
#pragma once

namespace hex_recursive {

constexpr int size = 12;

extern int numbers[size];

// Reads elements size - n to size - 1, each greater than 0.
void readNumbers(int n);

// The hexadecimal digits of n, upper case, most significant first, 500 ms
// after each; nothing for 0.
void printHex(int n);

// Clears the window and prints the table of the twelve numbers.
void printTable();

int runHexRecursive();

} // namespace hex_recursive
