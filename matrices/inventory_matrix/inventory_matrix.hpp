// Inventory register: stock, cost, price and sales of up to 25 articles,
// with column sums and averages.
#pragma once

#include <cstdint>

constexpr int maxArticulos = 25;
constexpr int columnas = 7;

// Columns: code, stock, unit cost, sale price, units sold, balance, sale
// value. 64-bit so that sale values and sums cannot overflow.
using Registro = std::int64_t[maxArticulos][columnas];

// The count of articles of a cycle: 1 to 25, the rows of the register.
bool countFits(int n);
// Balance and sale value of row `fila` from its stock, price and sales.
void completeRow(std::int64_t fila[columnas]);
// Sums of columns 1 to 6 over the first `n` rows.
void sumColumns(const Registro& regin, int n, std::int64_t sumas[6]);
// Each sum in single precision divided by `n`.
void averageColumns(const std::int64_t sumas[6], int n, float promedios[6]);

int runInventoryMatrix();
