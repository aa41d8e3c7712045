/*
 * Tabulates a cubic polynomial for x from 1 to 15, one recursive call per row. The coefficients
 * live in namespace variables, not parameters, so a pass must read them before it prints the
 * equation or evaluates a row. The pass is handed to runCycle as a callback.
 */
#include "cubic_values.hpp"

#include "recursion_frame.hpp"

#include <cmath>
#include <iostream>

using namespace recursion_frame;

namespace cubic_values {

float a;
float b;
float c;
float d;

namespace {

void printHeading()
{
    std::cout << "\n\tPrograma que calcula y(x) en una ecuación cúbica de"
              << "\n\tla forma:  y(x) = a * x ^ 3 + b * x ^ 2 + c * x + d";
    printRule(51);
    lineEnds(2);
}

void pass()
{
    lineEnds(2);
    printHeading();
    readCoefficients();
    // The prompts are cleared away, so the heading is printed a second time above the table.
    clearScreen();
    lineEnds(2);
    printHeading();
    printHeader();
    lineEnds(1);
    printValues(1, 15);
    lineEnds(2);
}

} // namespace

void readCoefficients()
{
    // Zero is rejected for this coefficient alone, since without the cubic term the equation would
    // no longer be cubic; the other three may be 0.
    a = readValidated<float>(
        "\n\tIngrese coeficiente cúbico (a) de la ecuación:  ", [](float v) { return v != 0; },
        "\n\tError. Ingrese coeficiente cúbico (a) de la ecuación:  ", 0);
    std::cout << "\n\tIngrese coeficiente cuadrático (b) de la ecuación:  ";
    b = readPlain<float>();
    std::cout << "\n\tIngrese coeficiente lineal (c) de la ecuación:  ";
    c = readPlain<float>();
    std::cout << "\n\tIngrese término independiente (d) de la ecuación:  ";
    d = readPlain<float>();
}

void printHeader()
{
    std::cout << "\n\tValores (x, y) para y(x) = " << a << " * x ^ 3 + " << b << " * x ^ 2 + " << c << " * x + " << d;
    printRule(61);
    lineEnds(2);
    std::cout << "\n\tValor x\t\t"
                 "Valor y\t";
    std::cout << "\n\t-------\t\t"
                 "-------\t";
}

double cubic(int x)
{
    // The product is rounded to float before it is widened, so computing it in double could change
    // the last digits.
    const float linear = x * c;
    return static_cast<double>(a) * std::pow(x, 3) + static_cast<double>(b) * std::pow(x, 2) +
           static_cast<double>(linear) + static_cast<double>(d);
}

void printValues(int x, int last)
{
    // Ends the recursion; a start above last prints nothing.
    if (x > last) {
        return;
    }
    std::cout << "\n\t" << x << "\t\t" << cubic(x);
    waitMs(500);
    printValues(x + 1, last);
}

int runCubicValues()
{
    return runCycle("\n\tDesea procesar otra ecuación cúbica: S o N\t", recursionCycle, pass);
}

} // namespace cubic_values
