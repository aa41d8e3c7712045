/*
 * Adds gram equivalents and litres to the name and formula kept by Solucion, and divides them to
 * get the concentration.
 */
#include "normalidad.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Normalidad::Normalidad() : equivalentes(0), litros(0) {}

Normalidad::Normalidad(std::string nombre, std::string formula, float equivalentes, float litros)
    : Solucion(std::move(nombre), std::move(formula)), equivalentes(equivalentes), litros(litros)
{
}

void Normalidad::setData(std::string nombre, std::string formula, float equivalentes, float litros)
{
    Solucion::setData(std::move(nombre), std::move(formula));
    this->equivalentes = equivalentes;
    this->litros = litros;
}

float Normalidad::concentration() const
{
    // Needs litros set to a value other than 0 first, since a default object holds 0 in both
    // fields; 3 equivalents in 2 litres give 1.5.
    return equivalentes / litros;
}

void Normalidad::showData() const
{
    std::cout << std::endl;
    std::cout << "\n\t **** RESULTADO DEL CÁLCULO DE LA NORMALIDAD DE LA SOLUCIÓN **** " << hyphenLine(65);
    std::cout << "\n\tNúmero Eq-gramo de soluto: " << equivalentes << "\t\tLitros de solución: " << litros;
    waitMs(200);
}
