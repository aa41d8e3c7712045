/*
 * Stores a conductor's readings and derives its resistance while printing the row.
 */
#include "conductor.hpp"

#include "console.hpp"

#include <iomanip>
#include <iostream>
#include <utility>

Conductor::Conductor() : voltaje(0), intensidad(0), resistencia(0) {}

void Conductor::setData(std::string nombre, float voltaje, float intensidad)
{
    this->nombre = std::move(nombre);
    this->voltaje = voltaje;
    this->intensidad = intensidad;
}

void Conductor::showRow()
{
    std::cout << "\t" << nombre << "\t\t" << std::fixed << std::setprecision(1) << voltaje << "\t\t" << intensidad;
    waitMs(200);
    // setData leaves resistencia alone, so it matches new readings only from here on. The current
    // must not be 0.
    resistencia = voltaje / intensidad;
    std::cout << "\t\t" << resistencia;
}
