// Consultations of twelve users of a financial advisory service: read one
// screen per user, then shown as one table.
#pragma once

#include "asesoria_financiera.hpp"

inline constexpr int totalUsuarios = 12;

// Element i holds user i + 1 of the latest cycle.
extern AsesoriaFinanciera asesorias[totalUsuarios];

// A session count is taken when it is 1 or more and its total fee at
// `va` per session fits in a signed 32-bit integer.
bool sessionsFit(int va, int se);

void readAdvisories();
void showTableHeader();
void showAllAdvisories();

// The processing cycle; returns the exit status.
int runAdvisoryObjects();
