/*
 * Stores the data common to every sale and prints it as a block, with a short wait between rows.
 * The strings are taken by value and moved into the fields, so a caller passing a named string
 * keeps its own.
 */
#include "venta.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

std::string modalityRule()
{
    return hyphenLine(58);
}

Venta::Venta() : cedula(0), celular(0), edad(0) {}

// Inside the parentheses each name means the parameter, outside them the field.
Venta::Venta(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
             std::string modalidad)
    : cedula(cedula), nombre(std::move(nombre)), celular(celular), ciudad(std::move(ciudad)), edad(edad),
      actividad(std::move(actividad)), modalidad(std::move(modalidad))
{
}

void Venta::setData(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                    std::string modalidad)
{
    // The parameters hide the fields, so without this-> each line would assign a parameter to
    // itself.
    this->cedula = cedula;
    this->nombre = std::move(nombre);
    this->celular = celular;
    this->ciudad = std::move(ciudad);
    this->edad = edad;
    this->actividad = std::move(actividad);
    this->modalidad = std::move(modalidad);
}

void Venta::showData() const
{
    std::cout << "\n\t              DATOS   BÁSICOS   DE   VENTA              " << hyphenLine(56);
    std::cout << "\n\tCédula: " << cedula << "\t\t\tNombre: " << nombre;
    waitMs(200);
    std::cout << "\n\tCelular: " << celular << "\t\t\tCiudad: " << ciudad;
    waitMs(200);
    std::cout << "\n\tEdad: " << edad << "\t\t\tActividad: " << actividad;
    waitMs(200);
    std::cout << "\n\tModalidad de venta: " << modalidad << hyphenLine(57);
}
