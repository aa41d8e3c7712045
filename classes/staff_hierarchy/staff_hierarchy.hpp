// Staff of an institution as a class hierarchy: the common data of one
// person, a menu of object kinds, and the object shown through its root.
#pragma once

// A seller's bonus: 3 % of sales below 10000000, 5 % from there on.
double sellerBonus(double ventas);

// The processing cycle; returns the exit status.
int runStaffHierarchy();
