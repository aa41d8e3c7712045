// A cash sale: its total, the discount and the amount to pay.
#pragma once

#include "venta.hpp"

class Efectivo : public Venta {
public:
    Efectivo();
    Efectivo(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
             std::string modalidad, int totalVenta, int descuento, int valorPagar);

    void setData(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                 std::string modalidad, int totalVenta, int descuento, int valorPagar);
    // The cash block.
    void showData() const;

    int totalVenta;
    int descuento;
    int valorPagar;
};
