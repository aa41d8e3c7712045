// The resultant of two vectors by the case of the angle between them.
#pragma once

// sqrt(u1² + u2² + 2·u1·u2·cos(an)), the sum and product in single precision.
double generalMagnitude(float u1, float u2, float an);
// atan2(y, x) with 3.1416 as half a turn; atan(y / x) when x > 0.
double arcTangent(double y, double x);
// The direction of the resultant in degrees from the first vector, in the
// quadrant of its components.
double generalDirection(float u1, float u2, float an);
// sqrt(u1² + u2²) in single precision.
float rightMagnitude(float u1, float u2);
// atan(u2 / u1) in degrees, from the constant 90 · 3.1416 / 180.
double rightDirection(float u1, float u2);
// |u1 - u2|.
float straightMagnitude(float u1, float u2);

int runVectorAdd();
