// Simple and compound interest, nominal and effective rates and earnings
// per share, chosen from a menu.
#pragma once

// A power of two single-precision values, taken in double precision and
// narrowed back.
float widenedPow(float base, float exponent);

// (i * n + 1) * d.
float simpleValue(float d, float i, float n);
// pow(1 + i, n) * d.
float compoundValue(float d, float i, float n);
// (pow(r + 1, 1 / m) - 1) * m * 100, in percent.
float nominalRate(float r, float m);
// (pow(i / m + 1, m) - 1) * 100, in percent.
float effectiveRate(float i, float m);

// The compounding periods per year and their name, from the choice 1 to 6.
struct Capitalizacion {
    float m;
    const char* tipo;
};
Capitalizacion capitalizationOf(int tf);

int runFinanceMenu();
