// Production register of six articles in five regions, with sums and
// averages by region and by article, in single precision.
#pragma once

constexpr int regiones = 5;
constexpr int articulos = 6;

// Rows 0-4: the regions, their six productions, sum and average. Row 5:
// the article sums; row 6: the article averages.
using Produccion = float[regiones + 2][articulos + 2];

// Article sums (row 5), region averages (column 7) and article averages
// (row 6); the region sums are already in column 6.
void computeStatistics(Produccion& prod);

int runProductionMatrix();
