/*
 * Computes a 3 x 3 determinant from three minors; the parentheses fix the rounding order that the
 * result depends on.
 */
#include "determinant3x3.hpp"

namespace matrix_frame {

float determinant3x3(const float m[3][3])
{
    const float menor0 = m[1][1] * m[2][2] - m[2][1] * m[1][2];
    const float menor1 = m[1][0] * m[2][2] - m[2][0] * m[1][2];
    const float menor2 = m[1][0] * m[2][1] - m[2][0] * m[1][1];
    return (menor0 * m[0][0] - menor1 * m[0][1]) + menor2 * m[0][2];
}

} // namespace matrix_frame
