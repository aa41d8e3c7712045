// Mole fraction, molality, molarity or normality of a solution, chosen from
// a menu.
#pragma once

int runSolutionMenu();
