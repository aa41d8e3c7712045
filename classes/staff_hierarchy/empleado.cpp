/*
 * Stores the common data of a staff member and prints it as a block between two rules. Each wait
 * also flushes the output, so the lines appear one pair of fields at a time.
 */
#include "empleado.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

std::string blockRule()
{
    return hyphenLine(55);
}

// Members are initialised in their declaration order, numbers before strings, and the list follows
// it.
Empleado::Empleado(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion)
    : nit(nit), edad(edad), celular(celular), nombre(std::move(nombre)), genero(std::move(genero)),
      profesion(std::move(profesion))
{
}

void Empleado::showData()
{
    std::cout << "\n\t     ********* DATOS DE LA CLASE EMPLEADO *********    " << blockRule();
    std::cout << "\n\tNit: " << nit << "\t\tNombre: " << nombre;
    waitMs(200);
    std::cout << "\n\tGénero: " << genero << "\t\tEdad: " << edad;
    waitMs(200);
    std::cout << "\n\tCelular: " << celular << "\t\tProfesión: " << profesion;
    waitMs(200);
    std::cout << blockRule();
}
