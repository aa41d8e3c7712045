// Normal concentration: gram-equivalents of solute per litre of solution.
#pragma once

#include "solucion.hpp"

class Normalidad : public Solucion {
public:
    Normalidad();
    Normalidad(std::string nombre, std::string formula, float equivalentes, float litros);

    void setData(std::string nombre, std::string formula, float equivalentes, float litros);
    float concentration() const override;
    // The normality block: the two input values.
    void showData() const;

    float equivalentes;
    float litros;
};
