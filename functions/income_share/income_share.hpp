// Income distribution of 20 users: housing, expenses and the rest.
#pragma once

inline constexpr int usuarios = 20;
// Cédula, Sueldo, %Vivienda, %gastos, %Otros, and the three amounts.
inline constexpr int camposUsuario = 8;

void readUsers(float din[][camposUsuario]);
void computeDistribution(float din[][camposUsuario]);
void printUsers(float din[][camposUsuario]);

int runIncomeShare();
