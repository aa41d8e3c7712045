// Concentration of a solution: the basic data from a `Solucion`, the input
// values and the result from a `Molaridad` or a `Normalidad`.
#pragma once

#include "solucion.hpp"

// Clears, sets the colours and prints the title with its rule.
void showTitle();
// Reads one solution and shows its objects and concentration.
void processSolution();
// The concentration of any kind, through the base class.
float concentrationOf(const Solucion& sol);

// The processing cycle; returns the exit status.
int runSolutionClasses();
