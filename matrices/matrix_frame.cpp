/*
 * Prints the headings and plain matrices that the matrix programs share, and checks dimensions
 * against the fixed array size.
 */
#include "matrix_frame.hpp"

#include <iostream>

namespace matrix_frame {

void printRuledHeading(const char* heading, int hyphens)
{
    std::cout << std::endl;
    printRule(hyphens);
    std::cout << heading;
    printRule(hyphens);
}

void openRegisterReport(const char* title, int hyphens)
{
    clearScreen();
    printTitleAndWait(title, hyphens, 500);
    std::cout << std::endl << std::endl << "\n\tImprimir los datos de registro y estadísticas";
    printRule(45);
    std::cout << std::endl << std::endl;
}

bool dimensionFits(int value)
{
    return value > 0 && value <= maxDimension;
}

// Needs `n` and `m` within maxDimension, since they bound the indexes directly. The wait follows
// each element, so a full 25 x 25 matrix waits 625 times.
void printPlainMatrix(const Matriz25& maba, int n, int m)
{
    for (int i = 0; i < n; ++i) {
        std::cout << "\n\t";
        for (int j = 0; j < m; ++j) {
            std::cout << maba[i][j] << "\t";
            waitMs(500);
        }
    }
}

} // namespace matrix_frame
