/*
 * Each cycle reads a name, a voltage and a current for every conductor into a global array, then
 * prints the array as a table. The resistance is not known after reading: showRow computes and
 * stores it while printing. So readConductors must come before showAllConductors, and
 * showTableHeader between them, because it clears the last input screen.
 */
#include "conductor_objects.hpp"

#include "class_frame.hpp"
#include "console.hpp"
#include "cycle.hpp"

#include <iostream>
#include <string>

using namespace class_frame;

Conductor conductores[totalConductores];

void readConductors()
{
    for (int i = 0; i < totalConductores; ++i) {
        clearScreen();
        setColours();
        std::cout << "\n\tDatos del objeto " << i + 1 << std::endl << hyphenLine(38);
        const std::string nom = readText("\n\tDigite el nombre: ");
        const float vo =
            readPositive<float>("\n\tIngrese el voltaje en voltios: ", "\n\tError. Ingrese el voltaje en voltios: ");
        const float in = readPositive<float>("\n\tDigite la intensidad en amperios: ",
                                             "\n\tError. Digite la intensidad en amperios: ");
        conductores[i].setData(nom, vo, in);
        waitMs(200);
    }
}

void showTableHeader()
{
    clearScreen();
    std::cout << "\n\t\tPrograma que procesa objetos de la clase Conductor" << hyphenLine(50, "\n\t\t") << std::endl
              << std::endl;
    std::cout << "\n\t\tCálculo de la resistencia  R = V / I  (Ley de Ohm)" << hyphenLine(50, "\n\t\t") << std::endl
              << std::endl;
    std::cout << "\n\tNro.\t"
              << " Nombre del \t"
              << " Voltaje \t"
              << "Intensidad\t"
              << "Resistencia\t";
    std::cout << "\n\t    \t"
              << " conductor  \t"
              << "(voltios)\t"
              << "(Amperios)\t"
              << "  (Ohmios) \t";
    std::cout << "\n\t----\t"
              << "------------\t"
              << "---------\t"
              << "----------\t"
              << "-----------\t";
}

void showAllConductors()
{
    for (int i = 0; i < totalConductores; ++i) {
        // The number comes from the index, since the object does not hold it; showRow continues on
        // the same line.
        std::cout << "\n\t" << i + 1;
        conductores[i].showRow();
        waitMs(200);
    }
}

int runConductorObjects()
{
    // No clearing by the cycle is needed, because readConductors clears before each conductor and
    // showTableHeader before the table.
    return runCycle("\n\n\tDesea procesar nuevamente la clase S o N: ", {.clearEachPass = false}, [] {
        readConductors();
        showTableHeader();
        showAllConductors();
    });
}
