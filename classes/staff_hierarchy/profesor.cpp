/*
 * Adds a post, a subject and a salary to an employee, and prints them after the employee block.
 */
#include "profesor.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Profesor::Profesor(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion,
                   std::string cargo, std::string materia, double sueldo)
    : Empleado(nit, std::move(nombre), std::move(genero), edad, celular, std::move(profesion)), cargo(std::move(cargo)),
      materia(std::move(materia)), sueldo(sueldo)
{
}

void Profesor::showData()
{
    // Qualified to run the base version; an unqualified call would dispatch back to this method
    // and never end.
    Empleado::showData();
    std::cout << "\n\t   ******   DATOS DE LA CLASE HIJA PROFESOR   ******   " << blockRule();
    std::cout << "\n\tCargo: " << cargo << "\t\t\tMateria: " << materia;
    waitMs(200);
    std::cout << "\n\tSueldo: " << sueldo;
    waitMs(200);
    std::cout << blockRule();
}
