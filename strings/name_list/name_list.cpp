/*
 * Turns names typed with the given name first into surnames first. The shared frame calls
 * readFullNames to fill names, then work derives surnameFirst from it and prints both columns;
 * entry i of one array belongs to entry i of the other.
 */
#include "name_list.hpp"

#include "console.hpp"
#include "readers.hpp"
#include "string_frame.hpp"

#include <iostream>

using namespace string_frame;

std::string names[20];
std::string surnameFirst[20];

void readFullNames(int can)
{
    readPhrases(names, can, "\n\tDigite nombre y apellidos, termine con punto (.) ");
}

void rearrangeNames(int can)
{
    for (int i = 0; i < can; i++) {
        std::string aux = names[i];
        surnameFirst[i].clear();
        const auto p1 = aux.find(' ');
        // p2 stays npos when there is no first blank, so the single test below covers names of one
        // word as well as names with one blank.
        const auto p2 = p1 == std::string::npos ? p1 : aux.find(' ', p1 + 1);
        if (p2 == std::string::npos) {
            // No given name and two surnames to exchange: shown as typed.
            surnameFirst[i] = aux;
        } else {
            // For "Ana Ruiz Gil", p1 is 3 and p2 is 8, which gives "Ruiz Gil, Ana". Only the first
            // word moves to the end, so "Ana María Ruiz Gil" becomes "María Ruiz Gil, Ana".
            surnameFirst[i] = aux.substr(p1 + 1, p2 - p1 - 1) + " " + aux.substr(p2 + 1) + ", " + aux.substr(0, p1);
        }
        aux.clear();
    }
}

void printNameTable(int can)
{
    lineEnds(2);
    std::cout << "\n\tNro.\t"
              << "Nombre y Apellidos\t"
              << "Apellidos y Nombre";
    std::cout << "\n\t----\t" << std::string(18, '-') << "\t" << std::string(18, '-');
    for (int i = 0; i < can; i++) {
        std::cout << "\n\t" << i + 1 << "\t" << names[i] << "  \t" << surnameFirst[i];
        waitMs(500);
    }
    lineEnds(2);
}

namespace {

void work(int can)
{
    rearrangeNames(can);
    printNameTable(can);
    lineEnds(2);
}

} // namespace

int runNameList()
{
    static const StringProgram program{
        .title = "\n\tPrograma que muestra apellidos y nombre de serie de registros",
        .ruleLength = 61,
        .gapAfterTitle = true,
        .countPrompt = "\n\tDigite el número de registros a procesar máximo 20: ",
        .countError = "\n\tError. Digite el número de frases a procesar máximo 20: ",
        .capacity = 20,
        .read = readFullNames,
        .work = work,
        .repeatQuestion = "\n\n\tDesea procesar otro grupo de registros S / N\t",
    };
    return runStringProgram(program);
}
