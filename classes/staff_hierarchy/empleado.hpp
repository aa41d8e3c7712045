// Root of the staff hierarchy.
#pragma once

#include <string>

// The rule that opens and closes every block of the hierarchy.
std::string blockRule();

class Empleado {
public:
    Empleado(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion);

    // Prints the blocks of the object's classes, from the root down.
    virtual void showData();

    int nit;
    int edad;
    int celular;
    std::string nombre;
    std::string genero;
    std::string profesion;
};
