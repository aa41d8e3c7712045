// Lists the advisors of "asesoria.txt" and verifies one advisor code.
#pragma once

#include <iosfwd>
#include <string>

struct AdvisorRecord {
    int codigo = 0;
    std::string nombres;
    std::string apellidos;
    std::string ciudad;
    int edad = 0;
    std::string genero;
    std::string consulta;
};

// The record buffer: holds the last record read from the file.
extern AdvisorRecord asesor;

// One record line into `asesor`; false when the seven fields do not read.
bool readAdvisor(std::istream& aren);

void viewAdvisorRecords();
void verifyAdvisor();

int runAdvisorCheck();
