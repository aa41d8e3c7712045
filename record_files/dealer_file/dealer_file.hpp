// Vehicle records of a car dealership in "concesionario.txt".
#pragma once

#include <string>

struct VehicleRecord {
    std::string codigo;
    std::string marca;
    std::string clase;
    int modelo = 0;
    std::string color;
    int cilindraje = 0;
    int precio = 0;
};

// The current-record buffer.
extern VehicleRecord vehiculo;

void viewVehicleRecords();
void searchVehicleRecord();
void modifyVehicleRecord();
void deleteVehicleRecord();
void addVehicleRecord();

int runDealerFile();
