// Monthly sales counted in three classes, with their total and average.
#pragma once

#include <cstdint>

// The total is kept in 64 bits: a month of large sales passes the 32-bit range.
struct Ventas {
    int menores = 0;
    int medias = 0;
    int mayores = 0;
    std::int64_t total = 0;
};

// Under 50000000, 50000000 to 120000000 (both included), above; and the total.
void addSale(Ventas& ventas, int val);
// The total over `can`, both in single precision.
float averageSale(const Ventas& ventas, int can);

int runSalesGrading();
