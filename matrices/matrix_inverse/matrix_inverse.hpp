// Inverse of a 3 x 3 matrix through its cofactors, in single precision.
#pragma once

using Matriz3 = float[3][3];

// Cofactor matrix: the minors, negated where row + column is odd.
void cofactors(const Matriz3& mabe, Matriz3& mad);
void transpose(const Matriz3& mad, Matriz3& mata);
// Each element of `mata` divided by the determinant.
void divideBy(const Matriz3& mata, float det, Matriz3& inve);
// mabe x inve, each element ((a0 * b0 + a1 * b1) + a2 * b2).
void checkProduct(const Matriz3& mabe, const Matriz3& inve, Matriz3& iden);
// A check element that rounds up to zero hundredths (-1 < p * 100 <= 0).
bool showsAsZero(float p);

int runMatrixInverse();
