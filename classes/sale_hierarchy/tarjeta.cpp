/*
 * Adds a card sale's value and instalment count to the customer record, passing the inherited
 * fields on to `Venta` and printing its own two alone.
 */
#include "tarjeta.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Tarjeta::Tarjeta() : valorVenta(0), cuotas(0) {}

Tarjeta::Tarjeta(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                 std::string modalidad, int valorVenta, int cuotas)
    : Venta(cedula, std::move(nombre), celular, std::move(ciudad), edad, std::move(actividad), std::move(modalidad)),
      valorVenta(valorVenta), cuotas(cuotas)
{
}

void Tarjeta::setData(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                      std::string modalidad, int valorVenta, int cuotas)
{
    // Qualified because this `setData` hides the base one, whose fields are filled first.
    Venta::setData(cedula, std::move(nombre), celular, std::move(ciudad), edad, std::move(actividad),
                   std::move(modalidad));
    this->valorVenta = valorVenta;
    this->cuotas = cuotas;
}

// Hides `Venta::showData` instead of overriding it, as neither is virtual: the static type picks
// the version, and the customer block needs its own call.
void Tarjeta::showData() const
{
    std::cout << std::endl;
    std::cout << "\n\t      REPORTE  DE  LA  MODALIDAD  DE  VENTA  TARJETA      " << modalityRule();
    std::cout << "\n\tValor de venta: " << valorVenta << "\t\tNúmero de cuotas: " << cuotas;
    waitMs(200);
    std::cout << modalityRule();
}
