// Sales of four fuels in 20 service stations, their totals, sum and average.
#pragma once

inline constexpr int estaciones = 20;
// Código, the four fuels and the station's total.
inline constexpr int camposEstacion = 6;

void readStations(float eser[][camposEstacion]);
void computeTotals(float eser[][camposEstacion]);
void printStations(float eser[][camposEstacion]);

// One step of the running sum: the sum in single precision plus a station
// total, truncated toward zero.
long long addToSum(long long suma, float total);
// True when that step stays below 2^63, the first value the sum cannot hold.
bool fitsSum(long long suma, float total);

int runStationSales();
