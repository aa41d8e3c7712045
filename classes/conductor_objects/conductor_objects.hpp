// Ohm's law for ten conductors: one screen per conductor, then a table
// whose rows compute each resistance.
#pragma once

#include "conductor.hpp"

inline constexpr int totalConductores = 10;

// Element i holds conductor i + 1 of the latest cycle.
extern Conductor conductores[totalConductores];

void readConductors();
void showTableHeader();
void showAllConductors();

// The processing cycle; returns the exit status.
int runConductorObjects();
