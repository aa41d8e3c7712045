// Budget records in "presupuesto.txt": planned and real income and expenses
// with their differences.
#pragma once

#include <string>

struct BudgetRecord {
    std::string codigo;
    int ingprev = 0;
    int gasprev = 0;
    int difprev = 0;
    int ingreal = 0;
    int gasreal = 0;
    int difreal = 0;
};

// The current-record buffer.
extern BudgetRecord presupuesto;

void viewBudgetRecords();
void searchBudgetRecord();
void modifyBudgetRecord();
void deleteBudgetRecord();
void addBudgetRecord();

int runBudgetFile();
