// Budgets in pesos of 20 companies in dollars, euros and pounds.
#pragma once

inline constexpr int empresas = 20;
// Pesos, dollars, euros, pounds.
inline constexpr int camposPresupuesto = 4;

// Pesos per unit of each currency, typed every cycle.
extern float dollar;
extern float euro;
extern float pound;

void readRates();
void readBudgets(float pres[][camposPresupuesto]);
void convertBudgets(float pres[][camposPresupuesto]);
void printBudgets(float pres[][camposPresupuesto]);

int runCurrencyConvert();
