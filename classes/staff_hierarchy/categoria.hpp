// A teacher with a level and a seniority.
#pragma once

#include "profesor.hpp"

class Categoria : public Profesor {
public:
    Categoria(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion,
              std::string cargo, std::string materia, double sueldo, std::string nivel, int antiguedad);

    void showData() override;

    std::string nivel;
    int antiguedad;
};
