// Random numbers from 1 to 500, the sum and count of the odd ones, by
// recursion.
#pragma once

namespace odd_sum {

constexpr int capacity = 25;

extern int numbers[capacity];
extern int quantity;
extern int index;
extern int oddSum;
extern int oddCount;

// Draws numbers[i] to numbers[i + n - 1], adding each odd one to the sum
// and the count.
void generateNumbers(int n, int i);

// Rows i to i + n - 1, 500 ms after each.
void printRows(int n, int i);

int runOddSum();

} // namespace odd_sum
