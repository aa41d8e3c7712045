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

bool dimensionFits(int value)
{
    return value > 0 && value <= maxDimension;
}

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
