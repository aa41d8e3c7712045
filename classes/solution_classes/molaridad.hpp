// Molar concentration: moles of solute per litre of solution.
#pragma once

#include "solucion.hpp"

class Molaridad : public Solucion {
public:
    Molaridad();
    Molaridad(std::string nombre, std::string formula, float moles, float litros);

    void setData(std::string nombre, std::string formula, float moles, float litros);
    float concentration() const override;
    // The molarity block: the two input values.
    void showData() const;

    float moles;
    float litros;
};
