// A teacher: an employee with a post, a subject and a salary.
#pragma once

#include "empleado.hpp"

class Profesor : public Empleado {
public:
    Profesor(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion,
             std::string cargo, std::string materia, double sueldo);

    void showData() override;

    std::string cargo;
    std::string materia;
    double sueldo;
};
