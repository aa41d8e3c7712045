/*
 * Each pass draws random heat and work values, takes their difference as the change in internal
 * energy, and prints the processes with statistics of that change. Data flows one way:
 * drawProcesses fills three parallel arrays, printTable reads them, and gatherStatistics reduces
 * the energy column to the summary that printStatistics shows. The arrays outlive a pass but are
 * fully overwritten by the next.
 */
#include "thermo_first_law.hpp"

#include <cstdlib>

using namespace array_frame;

namespace {

void printTable(const int calor[], const int traba[], const int Enin[])
{
    std::cout << std::endl << "\n\tImprimir los datos y resultados";
    printRule(29);
    std::cout << "\n\n";
    std::cout << "\n\tNo.\t"
              << "Calor (Cal)\t"
              << "Trabajo (Cal)\t"
              << "Energía interna (Cal)";
    std::cout << "\n\t---\t"
              << "-----------\t"
              << "-------------\t"
              << "---------------------";
    for (int i = 0; i < cantidad; ++i) {
        std::cout << "\n\t " << i + 1 << "\t    " << calor[i] << "\t\t    " << traba[i] << "\t\t\t" << Enin[i];
        waitMs(500);
    }
}

void printStatistics(const Estadistica& est)
{
    std::cout << "\n\n\tEstadísticas de la Energía interna";
    printRule(34);
    printPaced("\n\tMenor energía interna en Cal\t\t", est.menor, 500);
    printPaced("\n\tMayor energía interna en Cal\t\t", est.mayor, 500);
    printPaced("\n\tPromedio energía interna en Cal\t\t", averageOf(est, cantidad), 500);
}

} // namespace

void drawProcesses(int calor[], int traba[], int Enin[])
{
    for (int i = 0; i < cantidad; ++i) {
        // Separate statements fix the order of the two rand() calls; swapping them would give each
        // process different values from the same seed.
        calor[i] = std::rand() % 20 + 1;
        traba[i] = std::rand() % 20 + 1;
        // Negative when the work exceeds the heat: 5 - 12 gives -7.
        Enin[i] = calor[i] - traba[i];
    }
}

Estadistica gatherStatistics(const int Enin[], int n)
{
    // With n = 0 these starting values come back unchanged, with a sum of 0; averageOf is given
    // the full count, not n.
    Estadistica est{menorInicial, mayorInicial};
    for (int i = 0; i < n; ++i) {
        addValue(est, Enin[i]);
    }
    return est;
}

int runThermoFirstLaw()
{
    int calor[cantidad];
    int traba[cantidad];
    int Enin[cantidad];
    return runCycle("\n\tDesea realizar otro cálculo: S o  N\t", arrayCycle(500), [&calor, &traba, &Enin] {
        printTitleAndWait("\n\n\tPrograma que aplica la 1ra ley de la termodinámica!\n"
                          "\n\t            Var(U)  =  Var(Q)  -  Var(W)",
                          51, 500);
        seedRandom();
        std::cout << std::endl;
        drawProcesses(calor, traba, Enin);
        printTable(calor, traba, Enin);
        printStatistics(gatherStatistics(Enin, cantidad));
        std::cout << std::endl << std::endl;
    });
}
