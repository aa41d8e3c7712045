// Frequency and photon energy of 20 random visible wavelengths.
#pragma once

inline constexpr int longitudes = 20;
// Wavelength in nm, frequency in Hz, energy in J.
inline constexpr int camposRadiacion = 3;

void generateWavelengths(float enra[][camposRadiacion]);
void computeRadiation(float enra[][camposRadiacion]);
void printRadiation(float enra[][camposRadiacion]);

int runRadiationEnergy();
