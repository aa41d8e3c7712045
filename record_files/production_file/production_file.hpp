// Article cost shares in "produce.txt": raw material, labour, services and
// the other costs that remain to 100.
#pragma once

#include <string>

struct ArticleRecord {
    std::string codigo;
    std::string articulo;
    int materiaPrima = 0;
    int manoObra = 0;
    int servicios = 0;
    int otrosGastos = 0;
};

// The current-record buffer.
extern ArticleRecord articulo;

// What remains to 100 after the three shares, computed wide.
long long otherCosts(int materiaPrima, int manoObra, int servicios);

void viewArticleRecords();
void searchArticleRecord();
void modifyArticleRecord();
void deleteArticleRecord();
void addArticleRecord();

int runProductionFile();
