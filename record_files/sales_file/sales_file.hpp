// Product sales in "ventas.txt": stock, units sold, price and the value of
// the sale.
#pragma once

#include <string>

struct ProductRecord {
    std::string codigo;
    std::string producto;
    int stock = 0;
    int vendidas = 0;
    int precio = 0;
    int valor = 0;
};

// The current-record buffer.
extern ProductRecord producto;

// Units sold times price, computed wide.
long long saleValue(int vendidas, int precio);

void viewProductRecords();
void searchProductRecord();
void modifyProductRecord();
void deleteProductRecord();
void addProductRecord();

int runSalesFile();
