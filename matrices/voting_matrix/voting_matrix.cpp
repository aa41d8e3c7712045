/*
 * Captures votes by zone and candidate, then works out totals, shares and the outcome.
 * processRegister fixes the order: the capture fills the zone rows, sumTotals adds them into the
 * totals row, computePercentages divides by the grand total found there, and findWinner and
 * needsRunoff judge the resulting shares. Candidates count from 1 in the register, whose column 0
 * holds the zone number, but from 0 in the share arrays, so candidate k has porcentaje[k - 1].
 */
#include "voting_matrix.hpp"

#include "matrix_frame.hpp"

#include <iostream>

using namespace matrix_frame;

namespace {

constexpr const char* title = "\n\n\tPrograma que procesa el registro de votación!";
constexpr int filaTotal = zonas;
constexpr int colTotal = candidatos + 1;

constexpr const char* underline = "\n\t----\t-----\t-----\t-----\t-----\t-----\t----\t";

void readRegister(Registro& vota)
{
    std::cout << std::endl << "\n\tProceso captura de datos";
    printRule(24);
    for (int z = 1; z <= zonas; ++z) {
        std::cout << "\n\tIngrese votación de la zona: " << z;
        auto& fila = vota[z - 1];
        fila[0] = z;
        std::int64_t totalZona = 0;
        for (int k = 1; k <= candidatos; ++k) {
            const std::string numero = std::to_string(k) + ":  ";
            const std::string prompt = "\n\tVotación del candidato " + numero;
            const std::string error = "\n\tError. Votación del candidato " + numero;
            fila[k] = readValidated<int>(
                prompt.c_str(), [](int v) { return v >= 0; }, error.c_str(), 0);
            totalZona += fila[k];
        }
        fila[colTotal] = totalZona;
    }
}

void printTable(const Registro& vota)
{
    std::cout << "\n\tZona\t"
              << "Cand1\t"
              << "Cand2\t"
              << "Cand3\t"
              << "Cand4\t"
              << "Cand5\t"
              << "Total";
    std::cout << underline;
    // Just the zone rows go through here; the totals row is printed separately because its column
    // 0 holds no zone number.
    printPacedRows(vota, zonas);
    std::cout << underline << "\n\tTotal\t";
    const auto& totales = vota[filaTotal];
    for (int k = 1; k <= candidatos; ++k) {
        std::cout << totales[k] << (k < candidatos ? "\t" : "");
    }
    std::cout << "\t" << totales[colTotal] << underline;
}

void printPercentages(const float porcentaje[candidatos])
{
    std::cout << std::endl << std::endl << "\n\tPorcentaje de votación por candidato";
    printRule(36);
    for (int k = 1; k <= candidatos; ++k) {
        std::cout << "\n\tCandidato " << k << ": " << porcentaje[k - 1] << "%";
    }
    std::cout << std::endl << std::endl;
}

void printWinner(const Registro& vota, const float porcentaje[candidatos], int k)
{
    std::cout << "\n\tEl ganador es el candidato " << k << " con: " << vota[filaTotal][k] << " votos, para el "
              << porcentaje[k - 1] << "%";
}

void printRunoff(const float porcentaje[candidatos])
{
    std::cout << "\n\tDeterminando candidatos a segunda vuelta!!!\n";
    printRule(43);
    std::cout << "\n";
    // The sort works on copies, with a label beside each share, so that the candidate numbers
    // survive the reordering and porcentaje stays in candidate order.
    float mo[candidatos];
    std::string nc[candidatos];
    for (int k = 0; k < candidatos; ++k) {
        mo[k] = porcentaje[k];
        nc[k] = "Candidato" + std::to_string(k + 1);
    }
    sortRunoff(mo, nc);
    // Ascending order leaves the two greatest shares at 3 and 4. Shares of 30, 10, 25, 20 and 15
    // become 10, 15, 20, 25 and 30, so Candidato3 with 25 is named first and Candidato1 with 30
    // second.
    std::cout << "\n\tLos candidatos que pasan a segunda vuelta son: "
              << "\n\t" << nc[3] << " con: " << mo[3] << "%"
              << " y " << nc[4] << " con: " << mo[4] << "%" << std::endl;
}

void processRegister(Registro& vota)
{
    readRegister(vota);
    std::cout << "\n\tProcesando la matriz de votación";
    printRule(32);
    sumTotals(vota);
    float porcentaje[candidatos];
    computePercentages(vota, porcentaje);
    openRegisterReport(title, 45);
    printTable(vota);
    printPercentages(porcentaje);
    const int ganador = findWinner(porcentaje);
    // With 0 there is no candidate to print, and printWinner would index porcentaje with -1.
    if (ganador > 0) {
        printWinner(vota, porcentaje, ganador);
    }
    if (needsRunoff(vota, porcentaje)) {
        printRunoff(porcentaje);
    }
}

} // namespace

void sumTotals(Registro& vota)
{
    std::int64_t total = 0;
    for (int k = 1; k <= candidatos; ++k) {
        std::int64_t suma = 0;
        for (int z = 0; z < zonas; ++z) {
            suma += vota[z][k];
        }
        vota[filaTotal][k] = suma;
        total += suma;
    }
    vota[filaTotal][colTotal] = total;
}

void computePercentages(const Registro& vota, float porcentaje[candidatos])
{
    const auto total = static_cast<float>(vota[filaTotal][colTotal]);
    for (int k = 1; k <= candidatos; ++k) {
        const auto votos = static_cast<float>(vota[filaTotal][k]);
        // Without the test a register with no votes would divide 0 by 0. A candidate with 30 of
        // 120 votes gets 25.
        porcentaje[k - 1] = vota[filaTotal][colTotal] == 0 ? 0.0f : votos * 100.0f / total;
    }
}

int findWinner(const float porcentaje[candidatos])
{
    for (int k = 0; k < candidatos; ++k) {
        bool gana = porcentaje[k] > 50.0f;
        for (int otro = 0; otro < candidatos; ++otro) {
            // A tie also disqualifies, since the share must be strictly greater. The candidate's
            // own index is skipped because no share exceeds itself.
            if (otro != k && !(porcentaje[k] > porcentaje[otro])) {
                gana = false;
            }
        }
        if (gana) {
            return k + 1;
        }
    }
    return 0;
}

bool needsRunoff(const Registro& vota, const float porcentaje[candidatos])
{
    // With no votes every share is 0 and so below 50; without this test a runoff would be
    // announced.
    if (vota[filaTotal][colTotal] == 0) {
        return false;
    }
    for (int k = 0; k < candidatos; ++k) {
        if (!(porcentaje[k] < 50.0f)) {
            return false;
        }
    }
    return true;
}

void sortRunoff(float mo[candidatos], std::string nc[candidatos])
{
    for (int i = 0; i < candidatos - 1; ++i) {
        for (int j = i + 1; j < candidatos; ++j) {
            // Equal shares change places too, which decides who is named in a tie: five shares of
            // 20 end with the labels in the order 5, 4, 3, 2, 1, so Candidato2 and Candidato1 take
            // the last two places.
            if (mo[j] <= mo[i]) {
                const float aux = mo[i];
                mo[i] = mo[j];
                mo[j] = aux;
                const std::string com = nc[i];
                nc[i] = nc[j];
                nc[j] = com;
            }
        }
    }
}

int runVotingMatrix()
{
    Registro vota;
    return runCycle("\n\tDesea operar otro registro de votación: S o  N\t", matrixCycle, [&vota] {
        std::cout << std::endl;
        printTitleAndWait(title, 45, 500);
        // sumTotals assigns columns 1 to 6 of this row; column 0 gets its value only here.
        for (auto& celda : vota[filaTotal]) {
            celda = 0;
        }
        processRegister(vota);
        std::cout << std::endl << std::endl;
        return true;
    });
}
