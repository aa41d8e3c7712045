// The first law of thermodynamics, U = Q - W, over twenty-five random
// processes with heat and work from 1 to 20 calories.
#pragma once

#include "array_frame.hpp"

constexpr int cantidad = 25;

// Above and below every possible change (-19 to 19), so that the first
// value drawn replaces both.
constexpr int menorInicial = 400;
constexpr int mayorInicial = -400;

// Heat, then work, each the next rand() % 20 + 1, and the change.
void drawProcesses(int calor[], int traba[], int Enin[]);
// The statistics of the changes, from their starting values.
array_frame::Estadistica gatherStatistics(const int Enin[], int n);

int runThermoFirstLaw();
