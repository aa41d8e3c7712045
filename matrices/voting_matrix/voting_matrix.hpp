// Vote register of four zones and five candidates, with winner or runoff.
#pragma once

#include <cstdint>
#include <string>

constexpr int zonas = 4;
constexpr int candidatos = 5;

// Rows 0-3: zone number, the five votes, the zone total. Row 4: the
// candidate totals in columns 1-5 and the grand total in column 6. Totals
// are 64-bit so that no sum of 32-bit votes overflows.
using Registro = std::int64_t[zonas + 1][candidatos + 2];

// Candidate totals and grand total into the totals row.
void sumTotals(Registro& vota);
// Each candidate's share of all votes; 0 for everyone when there are none.
void computePercentages(const Registro& vota, float porcentaje[candidatos]);
// The candidate (1-5) with more than 50 % and more than every other one;
// 0 when there is none.
int findWinner(const float porcentaje[candidatos]);
// A runoff when there are votes and every share is below 50 %.
bool needsRunoff(const Registro& vota, const float porcentaje[candidatos]);
// Ascending exchange sort that also swaps equal values, moving the labels
// with the values.
void sortRunoff(float mo[candidatos], std::string nc[candidatos]);

int runVotingMatrix();
