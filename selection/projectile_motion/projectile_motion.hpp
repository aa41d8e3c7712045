// Parabolic motion of a projectile from a launch speed and angle typed once
// per run.
#pragma once

// The launch values, kept for the whole run.
struct Lanzamiento {
    float v = 0;
    float a = 0;
};

// Horizontal distance after 0.1 s.
double horizontalDistance(const Lanzamiento& l);
// v² · sin(2a) / 9.8.
double maximumRange(const Lanzamiento& l);
// v² · sin(a)² / 19.6.
double maximumHeight(const Lanzamiento& l);
// 2v · sin(a) / 9.8.
double flightTime(const Lanzamiento& l);

int runProjectileMotion();
