// The digit sum of each number of a typed series, by recursion.
#pragma once

namespace digit_sum {

constexpr int capacity = 20;

extern int numbers[capacity];
extern int sums[capacity];
extern int quantity;
extern int index;
extern int total;
extern int digitCount;

// Reads numbers[i] to numbers[i + n - 1], with no rule.
void readNumbers(int n, int i);

// sums[i] for the first `count` numbers.
void computeDigitSums(int count);

// Adds the truncating remainders of n, n / 10 ... (k + 1 steps) to `total`
// and returns it: a negative number gives a negative sum.
int sumDigits(int n, int k);

// Rows i to i + n - 1 of the table, 500 ms after each.
void printRows(int n, int i);

int runDigitSum();

} // namespace digit_sum
