// Dialogue pieces shared by the matrix programs.
#pragma once

#include "console.hpp"
#include "cycle.hpp"

#include <iostream>

namespace matrix_frame {

// Largest number of rows and of columns of the random matrices.
constexpr int maxDimension = 25;

using Matriz25 = int[maxDimension][maxDimension];

// A line end, then the heading between two rules.
void printRuledHeading(const char* heading, int hyphens);

// The opening of a register's report: clears, prints `title` with its rule
// of `hyphens` and 500 ms, then the heading "Imprimir los datos de registro
// y estadísticas" under its rule, between line ends.
void openRegisterReport(const char* title, int hyphens);

// A dimension of a random matrix: 1 to 25.
bool dimensionFits(int value);

// The cycle of the matrix programs: 500 ms after the question, each pass
// on a cleared window (the pass prints the line ends before the question;
// one that returns false ends the program at once), two line ends and a tab
// before the closing pause.
inline constexpr Cycle matrixCycle{.waitAfter = 500, .closing = "\n\n\t"};

// The first `n` rows and `m` columns, one row a line, each element
// followed by a tab and 500 ms.
void printPlainMatrix(const Matriz25& maba, int n, int m);

// The first `n` rows whole, one row a line, each element followed by a tab
// and 500 ms.
template <class Row>
void printPacedRows(const Row* rows, int n)
{
    for (int i = 0; i < n; ++i) {
        std::cout << "\n\t";
        for (const auto& valor : rows[i]) {
            std::cout << valor << "\t";
            waitMs(500);
        }
    }
}

} // namespace matrix_frame
