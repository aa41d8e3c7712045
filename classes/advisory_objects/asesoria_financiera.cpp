/*
 * Holds one user's consultation and prints it as a tab-separated row; setData replaces all nine
 * fields at once.
 */
#include "asesoria_financiera.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

// The numbers need explicit zeros, while the strings start empty by themselves.
AsesoriaFinanciera::AsesoriaFinanciera() : nit(0), edad(0), valor(0), sesiones(0), total(0) {}

void AsesoriaFinanciera::setData(int nit, std::string nombre, std::string genero, int edad, std::string actividad,
                                 std::string consulta, int valor, int sesiones, int total)
{
    this->nit = nit;
    this->nombre = std::move(nombre);
    this->genero = std::move(genero);
    this->edad = edad;
    this->actividad = std::move(actividad);
    this->consulta = std::move(consulta);
    this->valor = valor;
    this->sesiones = sesiones;
    // Stored as given, not calculated, so the caller has to pass the fee times the sessions.
    this->total = total;
}

void AsesoriaFinanciera::showRow() const
{
    std::cout << "\n\t" << nit << "\t" << nombre << "  \t" << genero << "\t" << edad << "  \t" << actividad << "   \t"
              << consulta << "     \t" << valor << "\t" << sesiones << "\t   " << total;
    waitMs(200);
}
