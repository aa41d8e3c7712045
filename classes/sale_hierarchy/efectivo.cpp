/*
 * Adds the amounts of a cash sale to the customer data kept by Venta. Both the full constructor
 * and setData pass the common fields to the base and store the three amounts as given, without
 * checking that they agree.
 */
#include "efectivo.hpp"

#include "console.hpp"

#include <iostream>
#include <utility>

Efectivo::Efectivo() : totalVenta(0), descuento(0), valorPagar(0) {}

Efectivo::Efectivo(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                   std::string modalidad, int totalVenta, int descuento, int valorPagar)
    : Venta(cedula, std::move(nombre), celular, std::move(ciudad), edad, std::move(actividad), std::move(modalidad)),
      totalVenta(totalVenta), descuento(descuento), valorPagar(valorPagar)
{
}

void Efectivo::setData(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                       std::string modalidad, int totalVenta, int descuento, int valorPagar)
{
    // The qualification is required: the setData of this class hides the base one, and an
    // unqualified call with seven arguments would not compile.
    Venta::setData(cedula, std::move(nombre), celular, std::move(ciudad), edad, std::move(actividad),
                   std::move(modalidad));
    this->totalVenta = totalVenta;
    this->descuento = descuento;
    this->valorPagar = valorPagar;
}

// Prints the amounts alone; the customer fields inherited from Venta have to be shown separately.
void Efectivo::showData() const
{
    std::cout << std::endl;
    std::cout << "\n\t      REPORTE  DE  LA  MODALIDAD  DE  VENTA  EFECTIVO     " << modalityRule();
    std::cout << "\n\tTotal venta: " << totalVenta << "\t\t\tDescuento: " << descuento;
    waitMs(200);
    std::cout << "\n\tValor a pagar: " << valorPagar;
    waitMs(200);
    std::cout << modalityRule();
}
