/*
 * Adds a level and a seniority to a teacher and prints them as the last of three blocks, after
 * those of the employee and the teacher.
 */
#include "categoria.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Categoria::Categoria(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion,
                     std::string cargo, std::string materia, double sueldo, std::string nivel, int antiguedad)
    : Profesor(nit, std::move(nombre), std::move(genero), edad, celular, std::move(profesion), std::move(cargo),
               std::move(materia), sueldo),
      nivel(std::move(nivel)), antiguedad(antiguedad)
{
}

void Categoria::showData()
{
    // The base call comes first to keep the order from the root down; it prints the employee block
    // too, so `Empleado::showData` must not be called here again.
    Profesor::showData();
    std::cout << std::endl << std::endl;
    std::cout << "\n\t      ****** DATOS DE LA CLASE HIJA CATEGORIA *****    " << blockRule();
    std::cout << "\n\tNivel: " << nivel << "\t\t\tAntiguedad en años: " << antiguedad;
    waitMs(200);
    std::cout << blockRule();
}
