// The ten letters A to J shifted circularly to the right.
#pragma once

constexpr int cantidad = 10;

// 'A' to 'J'; a plain array, not a terminated string.
void setLetters(char vein[]);
// vemo[i] = vein[(i - nupo + 10) mod 10], for nupo from 0 to 9.
void shiftRight(const char vein[], char vemo[], int nupo);

int runVectorShift();
