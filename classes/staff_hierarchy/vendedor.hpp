// A seller: an employee with a basic salary, sales, a bonus and an income.
#pragma once

#include "empleado.hpp"

class Vendedor : public Empleado {
public:
    Vendedor(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion,
             double sueldoBasico, double ventas, double bonificacion, double ingresos);

    void showData() override;

    double sueldoBasico;
    double ventas;
    double bonificacion;
    double ingresos;
};
