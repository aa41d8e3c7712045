// Investor records in "invierte.txt": the whole investment in millions and
// its split into shares, gold, oil and other items.
#pragma once

#include <string>

struct InvestorRecord {
    int nit = 0;
    std::string nombres;
    std::string ciudad;
    int edad = 0;
    int total = 0;
    int acciones = 0;
    int oro = 0;
    int petroleo = 0;
    int otros = 0;
};

// The current-record buffer.
extern InvestorRecord inversor;

// What the total leaves after the three shares, computed wide.
long long otherItems(int total, int acciones, int oro, int petroleo);

void viewInvestorRecords();
void searchInvestorRecord();
void modifyInvestorRecord();
void deleteInvestorRecord();
void addInvestorRecord();

int runInvestorFile();
