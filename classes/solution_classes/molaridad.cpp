/*
 * Adds moles and litres to the name and formula kept by Solucion, and divides them to get the
 * concentration.
 */
#include "molaridad.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Molaridad::Molaridad() : moles(0), litros(0) {}

Molaridad::Molaridad(std::string nombre, std::string formula, float moles, float litros)
    : Solucion(std::move(nombre), std::move(formula)), moles(moles), litros(litros)
{
}

void Molaridad::setData(std::string nombre, std::string formula, float moles, float litros)
{
    // The qualifier is needed because this setData hides the one of the base.
    Solucion::setData(std::move(nombre), std::move(formula));
    this->moles = moles;
    this->litros = litros;
}

float Molaridad::concentration() const
{
    // litros must not be 0, as it is in a default object; 0.5 moles in 2 litres give 0.25.
    return moles / litros;
}

void Molaridad::showData() const
{
    std::cout << std::endl;
    std::cout << "\n\t  **** RESULTADO DEL CÁLCULO DE LA MOLARIDAD DE LA SOLUCIÓN **** " << hyphenLine(65);
    std::cout << "\n\tNúmero de moles de soluto: " << moles << "\t\tLitros de solución: " << litros;
    waitMs(200);
}
