// Free-fall times from every whole height between the typed one and 1 m.
#pragma once

// Indexed by the height itself: element 0 is not used.
constexpr int tamano = 50;

// A height the arrays can hold: 1 to 49.
bool heightFits(int alt);
// The fall time in seconds from `k` metres, with g = 9.8.
float fallTime(int k);
// Elements `alt` down to 1.
void computeTimes(int alt, int altura[], float tiem[]);

int runFreeFall();
