// Break-even point of 22 products, in units and in pesos.
#pragma once

inline constexpr int productos = 22;
// Código, Costo_fijo, Costo_unitario, Precio_venta, units, pesos.
inline constexpr int camposProducto = 6;

void readProducts(float equi[][camposProducto]);
void computeBreakEven(float equi[][camposProducto]);
void printProducts(float equi[][camposProducto]);

int runBreakEven();
