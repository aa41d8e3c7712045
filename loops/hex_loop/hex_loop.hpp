// A positive whole number shown in hexadecimal, one digit at a time.
#pragma once

// A positive 32-bit number has at most 8 digits.
constexpr int capacidad = 100;

// "0" to "9", then "A" to "F", for 0 to 15.
char hexDigit(int r);
// The digits of `num` (positive), least significant first, into `hexa`;
// returns how many there are.
int toHex(int num, char hexa[]);

int runHexLoop();
