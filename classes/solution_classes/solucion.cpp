/*
 * Keeps the name and formula of a solution and prints them. Its concentration is a fallback that
 * derived kinds override, while showData is not virtual, so the static type of the object picks
 * which block is printed.
 */
#include "solucion.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Solucion::Solucion() = default;

Solucion::Solucion(std::string nombre, std::string formula) : nombre(std::move(nombre)), formula(std::move(formula)) {}

void Solucion::setData(std::string nombre, std::string formula)
{
    this->nombre = std::move(nombre);
    this->formula = std::move(formula);
}

float Solucion::concentration() const
{
    return 0;
}

void Solucion::showData() const
{
    std::cout << "\n\t  *************** DATOS BÁSICOS DE LA SOLUCIÓN ***************  " << hyphenLine(64);
    std::cout << "\n\tNombre: " << nombre << "\t\tFórmula: " << formula;
    waitMs(200);
}
