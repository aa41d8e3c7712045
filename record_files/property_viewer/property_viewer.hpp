// Lists the chemical elements of "propiedad.txt".
#pragma once

#include <iosfwd>
#include <string>

// One line of the file. The words are strings: a word longer than its
// column's width is shown whole.
struct PropertyRecord {
    std::string simbolo;
    std::string nombre;
    float nuato = 0;
    float mato = 0;
    float densidad = 0;
    float electro = 0;
    std::string estado;
};

// One record line; false when the seven fields do not read.
bool readProperty(std::istream& aren, PropertyRecord& p);

void viewPropertyRecords();

int runPropertyViewer();
