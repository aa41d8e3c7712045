// A 3 x 3 linear system solved by Cramer's rule, in single precision.
#pragma once

using Matriz3 = float[3][3];

// Puts the independent terms into column `columna` of `matriz`.
void replaceColumn(Matriz3& matriz, int columna, const float tein[3]);

int runLinearSystem();
