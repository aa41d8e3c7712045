// The 3 x 3 determinant of the matrix programs.
#pragma once

namespace matrix_frame {

// Expansion along the first row in single precision, every step rounded in
// this order: ((minor00 * m00 - minor01 * m01) + minor02 * m02).
float determinant3x3(const float m[3][3]);

} // namespace matrix_frame
