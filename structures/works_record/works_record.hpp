// Phase durations of eight works projects.
#pragma once

#include <string>

struct Obra {
    std::string codigo;
    std::string nombre;
    int mes = 0;
    int anio = 0;
    float diseno = 0;
    float construccion = 0;
    float operacion = 0;
    float abandono = 0;
    float total = 0;
};

constexpr int numObras = 8;

extern Obra obras[numObras];

// The four phases added in single precision, in order.
float totalDuration(const Obra& o);

void readWorksProjects(Obra obr[]);
void printDurationReport(const Obra obr[]);

int runWorksRecord();
