// The consultation of one user of a financial advisory service.
#pragma once

#include <string>

class AsesoriaFinanciera {
public:
    AsesoriaFinanciera();

    void setData(int nit, std::string nombre, std::string genero, int edad, std::string actividad, std::string consulta,
                 int valor, int sesiones, int total);
    // The object as one table row, then 200 ms.
    void showRow() const;

    int nit;
    std::string nombre;
    std::string genero;
    int edad;
    std::string actividad;
    std::string consulta;
    int valor;
    int sesiones;
    int total;
};
