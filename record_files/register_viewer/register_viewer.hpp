// Lists the persons of "registro.txt".
#pragma once

#include <iosfwd>
#include <string>

// One line of the file. The words are strings: a word longer than its
// column's width is shown whole.
struct RegisterRecord {
    std::string nombres;
    std::string apellidos;
    int edad = 0;
    std::string ciudad;
    std::string genero;
    std::string profesion;
    std::string aficion;
};

// One record line; false when the seven fields do not read.
bool readRegister(std::istream& entra, RegisterRecord& r);

void viewRegisterRecords();

int runRegisterViewer();
