// One sale: the customer's data and the payment modality.
#pragma once

#include <string>

// The rule that closes the blocks of the two modalities.
std::string modalityRule();

class Venta {
public:
    Venta();
    Venta(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
          std::string modalidad);

    void setData(int cedula, std::string nombre, int celular, std::string ciudad, int edad, std::string actividad,
                 std::string modalidad);
    // The basic-data block.
    void showData() const;

    int cedula;
    std::string nombre;
    int celular;
    std::string ciudad;
    int edad;
    std::string actividad;
    std::string modalidad;
};
