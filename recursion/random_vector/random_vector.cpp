/*
 * Fills a vector with random numbers, prints it, then prints and counts the values above a typed
 * reference. The three recursions share the array and count n down to 0, so generateVector has to
 * run before the other two read it.
 */
#include "random_vector.hpp"

#include "recursion_frame.hpp"

#include <cstdlib>
#include <iostream>

using namespace recursion_frame;

namespace random_vector {

int numbers[size];
int reference;
int count;

namespace {

void pass()
{
    lineEnds(2);
    printTitle("\n\tPrograma que procesa un vector de números generados al azar", 59);
    lineEnds(2);
    std::cout << "\n\tGenerando vector de números al azar..\n\n";
    seedRandom();
    generateVector(size);
    reference = 0;
    reference = readInRange("\n\tIngrese el número de referencia entre 1 y 100:   ", 1, 100,
                            "\n\tError. Ingrese el número de referencia entre 1 y 100:   ");
    lineEnds(2);
    std::cout << "\n\tImprimir vector de números aleatorios";
    lineEnds(2);
    std::cout << "\n\tDato\t"
                 "Número";
    std::cout << "\n\t----\t"
                 "------";
    printVector(size);
    lineEnds(2);
    std::cout << "\n\tProcesando el vector...";
    lineEnds(1);
    std::cout << "\n\tNúmeros mayores al valor de referencia: " << reference;
    lineEnds(1);
    // printGreater only increments the count, so it must start at zero in each pass.
    count = 0;
    printGreater(size, reference);
    lineEnds(2);
    std::cout << "\n\tCantidad de números mayores al valor de referencia:  " << count;
    lineEnds(2);
}

} // namespace

void generateVector(int n)
{
    if (n == 0) {
        return;
    }
    // Counting n down walks the array upwards: with 15 elements, n = 15 fills index 0 and n = 1
    // fills index 14.
    numbers[size - n] = std::rand() % 100 + 1;
    generateVector(n - 1);
}

void printVector(int n)
{
    if (n == 0) {
        return;
    }
    std::cout << "\n\t" << size + 1 - n << "\t" << numbers[size - n];
    waitMs(500);
    printVector(n - 1);
}

void printGreater(int n, int ref)
{
    if (n == 0) {
        return;
    }
    // Strictly greater, so a value equal to the reference is left out; a reference of 100 matches
    // nothing.
    if (numbers[size - n] > ref) {
        std::cout << "\n\t" << numbers[size - n];
        ++count;
        waitMs(500);
    }
    printGreater(n - 1, ref);
}

int runRandomVector()
{
    return runCycle("\n\tDesea generar y procesar otro vector: S o N\t", recursionCycle, pass);
}

} // namespace random_vector
