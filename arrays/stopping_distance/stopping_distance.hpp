// Stopping distances of twenty random speeds from 10 to 99 km/h.
#pragma once

#include "array_frame.hpp"

constexpr int cantidad = 20;

// The distance in metres for a speed in km/h: the square over 170.
float stoppingDistance(int velocidad);
// Each velo[i] the next rand() % 90 + 10, its distance and its statistics.
void drawSpeeds(int velo[], float dide[], array_frame::Estadistica& est);

int runStoppingDistance();
