// A card sale: its value and the number of instalments.
#pragma once

#include "venta.hpp"

class Tarjeta : public Venta {
public:
    Tarjeta();
    Tarjeta(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
            std::string modalidad, int valorVenta, int cuotas);

    void setData(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                 std::string modalidad, int valorVenta, int cuotas);
    // The card block.
    void showData() const;

    int valorVenta;
    int cuotas;
};
