#include "array_frame.hpp"

namespace array_frame {

void addValue(Estadistica& est, int valor)
{
    est.suma += valor;
    if (valor < est.menor) {
        est.menor = valor;
    }
    if (valor > est.mayor) {
        est.mayor = valor;
    }
}

float averageOf(const Estadistica& est, int cantidad)
{
    return static_cast<float>(static_cast<double>(est.suma) / static_cast<double>(cantidad));
}

} // namespace array_frame
