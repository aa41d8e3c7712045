// Stopping distances of twenty random speeds from 10 to 99 km/h.
#pragma once

#include "array_tools.hpp"

constexpr int cantidad = 20;

// The distance in metres for a speed in km/h: the square over 170.
float stoppingDistance(int velocidad);
// Each velo[i] the next rand() % 90 + 10, its distance and its statistics.
void drawSpeeds(int velo[], float dide[], Estadistica& est);

int runStoppingDistance();
