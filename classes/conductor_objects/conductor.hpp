// An electrical conductor and its resistance by Ohm's law.
#pragma once

#include <string>

class Conductor {
public:
    Conductor();

    void setData(std::string nombre, float voltaje, float intensidad);
    // The row after its number: name, voltage and current, then the
    // resistance, computed and stored on the way.
    void showRow();

    std::string nombre;
    float voltaje;
    float intensidad;
    float resistencia;
};
