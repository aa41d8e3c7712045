// One sale per cycle: the customer's data from a `Venta`, then the cash or
// card modality from an `Efectivo` or a `Tarjeta`.
#pragma once

// The cash discount: 5 % of the total below 1000000, 10 % from there on,
// truncated toward zero.
int cashDiscount(int to);

// Clears, sets the colours and prints the title with its rule.
void showTitle();
// Reads one sale, computes and shows it.
void processSale();

// The processing cycle; returns the exit status.
int runSaleHierarchy();
