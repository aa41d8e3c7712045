// A chemical solution: its name and formula. The concentration is the one
// operation its kinds give their own way.
#pragma once

#include <string>

class Solucion {
public:
    Solucion();
    Solucion(std::string nombre, std::string formula);

    void setData(std::string nombre, std::string formula);
    // 0 here; each kind of concentration computes its own.
    virtual float concentration() const;
    // The basic-data block.
    void showData() const;

    std::string nombre;
    std::string formula;
};
