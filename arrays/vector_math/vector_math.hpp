// Powers, roots and logarithms of twenty random numbers from 1 to 50.
#pragma once

constexpr int cantidad = 20;

// Element i of every array belongs to the number vec[i].
struct Vectores {
    int vec[cantidad];
    int cua[cantidad];
    int cubo[cantidad];
    float racu[cantidad];
    float racb[cantidad];
    float lode[cantidad];
    float lona[cantidad];
};

// The square, cube, roots and logarithms of vec[i].
void computeElement(Vectores& v, int i);
// Each vec[i] the next rand() % 50 + 1, with its derived values.
void drawNumbers(Vectores& v);
// One table row, without its wait.
void printRow(const Vectores& v, int i);

int runVectorMath();
