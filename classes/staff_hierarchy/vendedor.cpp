/*
 * Adds salary, sales, bonus and income to an employee, and prints them after the employee block.
 */
#include "vendedor.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

// The bonus and the income are stored as given, not computed, so the caller must keep them
// consistent with the salary and the sales.
Vendedor::Vendedor(int nit, std::string nombre, std::string genero, int edad, int celular, std::string profesion,
                   double sueldoBasico, double ventas, double bonificacion, double ingresos)
    : Empleado(nit, std::move(nombre), std::move(genero), edad, celular, std::move(profesion)),
      sueldoBasico(sueldoBasico), ventas(ventas), bonificacion(bonificacion), ingresos(ingresos)
{
}

void Vendedor::showData()
{
    // Runs first so that the common data precedes the seller's.
    Empleado::showData();
    std::cout << std::endl << std::endl;
    std::cout << "\n\t     ****   DATOS DE LA CLASE HIJA VENDEDOR   ****     " << blockRule();
    std::cout << "\n\tSueldo básico: " << sueldoBasico << "\t\tVentas: " << ventas;
    waitMs(200);
    std::cout << "\n\tBonificación: " << bonificacion << "\t\tIngresos: " << ingresos;
    waitMs(200);
    std::cout << blockRule();
}
