// Inventory register: stock, cost, price and sales of up to 25 articles,
// with column sums and averages.
#pragma once

#include <cstdint>
#include <string>

constexpr int maxArticulos = 25;
constexpr int columnas = 7;

// Columns: code, stock, unit cost, sale price, units sold, balance, sale
// value. 64-bit so that a sale value cannot overflow.
using Registro = std::int64_t[maxArticulos][columnas];

// 128-bit, so that 25 sale values of up to (2^31 - 1)^2 sum exactly.
__extension__ typedef __int128 Suma;

// The count of articles of a cycle: 1 to 25, the rows of the register.
bool countFits(int n);
// Balance and sale value of row `fila` from its stock, price and sales.
void completeRow(std::int64_t fila[columnas]);
// Sums of columns 1 to 6 over the first `n` rows; none is below 0.
void sumColumns(const Registro& regin, int n, Suma sumas[6]);
// Each sum (0 or more) divided by `n`, rounded to the nearest whole
// number, a half to the even one.
void averageColumns(const Suma sumas[6], int n, Suma promedios[6]);
// `valor`, 0 or more, in plain decimal.
std::string decimal(Suma valor);

int runInventoryMatrix();
