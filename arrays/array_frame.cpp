/*
 * Folds single values into a running sum and extremes, from which the average is taken once all
 * are added.
 */
#include "array_frame.hpp"

namespace array_frame {

void addValue(Estadistica& est, int valor)
{
    est.suma += valor;
    keepExtremes(valor, est.menor, est.mayor);
}

float averageOf(const Estadistica& est, int cantidad)
{
    return static_cast<float>(static_cast<double>(est.suma) / static_cast<double>(cantidad));
}

} // namespace array_frame
