/*
 * Adapts vehicle records kept in "concesionario.txt" to the general record manager of
 * record_frame, through one table of texts and callbacks, dealerFile. The callbacks pass no record
 * to each other: reading a line or asking the user fills the global vehiculo, and writing,
 * showing, listing and taking the key use what it holds then, so a filling call must come before
 * them. The public functions at the end each hand the table to one record_frame operation, and
 * runDealerFile gives those functions to the menu loop.
 */
#include "dealer_file.hpp"

#include "modify_answers.hpp"
#include "record_frame.hpp"

#include <iostream>

using modify_answers::keptAfterTest;
using modify_answers::keptWord;
using record_frame::Operation;
using record_frame::showField;

// Holds one record at a time: the next read or answered form overwrites it. It stands outside the
// unnamed namespace, so it has external linkage.
VehicleRecord vehiculo;

namespace {

constexpr const char* menu = "\n\tPrograma que manipula registros del archivo concesionario"
                             "\n\t---------------------------------------------------------\n"
                             "\n"
                             "\n\t|-------------------------------------|"
                             "\n\t|MANIPULACIÓN DE ARCHIVO CONCESIONARIO|"
                             "\n\t|-------------------------------------|"
                             "\n\t| 1. Visualizar registros             |"
                             "\n\t| 2. Buscar registros                 |"
                             "\n\t| 3. Modificar registros              |"
                             "\n\t| 4. Eliminar registros               |"
                             "\n\t| 5. Agregar registros                |"
                             "\n\t| 6. Terminar proceso                 |"
                             "\n\t|-------------------------------------|"
                             "\n\tDigite el número de la opción  procesar: ";

// A macro and not a constant, because only literals standing side by side are joined by the
// compiler; the openings below prepend it that way. The list's opening has a slightly different
// title and a longer rule, so it spells out its own.
#define PROGRAM_LINE                                                                                                   \
    "\n\t\tPrograma que manipula registros del archivo concesionario"                                                  \
    "\n\t\t---------------------------------------------------------\n"

constexpr const char* listOpening = "\n\t\tPrograma que manipula los registros del archivo concesionario"
                                    "\n\t\t-------------------------------------------------------------\n"
                                    "\n\t\tFunción que visualiza los registros del archivo concesionario"
                                    "\n\t\t-------------------------------------------------------------\n";
constexpr const char* searchOpening = PROGRAM_LINE "\n\t\tFunción que busca registros en el archivo concesionario"
                                                   "\n\t\t-------------------------------------------------------\n";
constexpr const char* modifyOpening =
    PROGRAM_LINE "\n\t\tFunción que modifica los registros del archivo concesionario"
                 "\n\t\t------------------------------------------------------------\n";
constexpr const char* deleteOpening = PROGRAM_LINE "\n\t\tFunción que elimina registros del archivo concesionario"
                                                   "\n\t\t-------------------------------------------------------\n";
constexpr const char* addOpening = PROGRAM_LINE "\n\t\tFunción que agrega registros al archivo concesionario"
                                                "\n\t\t-----------------------------------------------------\n";

#define LIST_RULE "\n\t----------------------------------------------------------------------------------\n"

constexpr const char* listHeader = "\n\tCódigo\tMarca\t\tClase\t\tModelo\tColor\tCilindraje\tPrecio" LIST_RULE;
// The list closes with the header's own rule.
constexpr const char* listClosing = LIST_RULE;

// Has no line end of its own, so whatever is printed after it must begin with "\n", as the field
// labels do.
constexpr const char* blockRule = "\n\t------------------------------";

// Filled by position: search, modify, delete, add. The four have the same type, so a swapped pair
// would still compile and ask the wrong question.
constexpr record_frame::KeyPrompts keyPrompts = {
    "\n\tIngrese el código del vehículo a buscar: ",
    "\n\tIngrese el código del vehículo a modificar: ",
    "\n\tIngrese el código del vehículo a eliminar: ",
    "\n\tIngrese el código del vehículo a agregar: ",
};

std::string readVehicleKey(Operation operation)
{
    return record_frame::readWordKey(keyPrompts, operation);
}

// Fields are split at white space, and extraction stops at the first that fails, which makes the
// result false. The fields before it are already overwritten by then, so after a false result
// vehiculo may mix two records and must not be used.
bool readVehicle(std::istream& in)
{
    auto& v = vehiculo;
    return static_cast<bool>(in >> v.codigo >> v.marca >> v.clase >> v.modelo >> v.color >> v.cilindraje >> v.precio);
}

// The order must stay that of readVehicle, and no field may be empty or contain a blank. A colour
// "gris claro" would be read back as color "gris", then "claro" would be tried as the number
// cilindraje and the read would fail.
void writeVehicle(std::ostream& out)
{
    const auto& v = vehiculo;
    out << v.codigo << ' ' << v.marca << ' ' << v.clase << ' ' << v.modelo << ' ' << v.color << ' ' << v.cilindraje
        << ' ' << v.precio << '\n';
}

// Returns a copy, so a key taken before askVehicleChanges keeps the old code even when the user
// changes it.
std::string vehicleKey()
{
    return vehiculo.codigo;
}

void showVehicle(Operation)
{
    const auto& v = vehiculo;
    std::cout << blockRule << "\n\t      DATOS DEL VEHÍCULO      ";
    showField("\n\tCódigo: ", v.codigo);
    showField("\n\tMarca: ", v.marca);
    showField("\n\tClase: ", v.clase);
    showField("\n\tModelo: ", v.modelo);
    showField("\n\tColor: ", v.color);
    showField("\n\tCilindraje: ", v.cilindraje);
    showField("\n\tPrecio: ", v.precio);
    std::cout << blockRule;
    waitMs(200);
}

// The row goes to std::cerr, while showVehicle prints to std::cout, and it ends without a line
// end. The blanks before some tabs line the values up under listHeader.
void listVehicle()
{
    const auto& v = vehiculo;
    std::cerr << "\t" << v.codigo << "\t" << v.marca << "    \t" << v.clase << " \t" << v.modelo << "  \t" << v.color
              << "\t" << v.cilindraje << "       \t" << v.precio;
}

// The key comes from the caller and is not asked again. The tests take a modelo from 1901 to 2021,
// a cilindraje from 701 to 10000 and a precio from 1 up: 1900 is refused, 1901 passes.
void askNewVehicle(const std::string& cod)
{
    std::cout << "\n\tIngrese nuevo marca: ";
    const std::string numa = readWord();
    std::cout << "\n\tDigite nueva clase: ";
    const std::string nucla = readWord();
    const int numo = readValidated<int>(
        "\n\tIngrese nuevo modelo: ", [](int v) { return v > 1900 && v <= 2021; },
        "\n\tError. Ingrese nuevo modelo: ", 0);
    std::cout << "\n\tDigite nuevo color: ";
    const std::string nucol = readWord();
    const int nuci = readValidated<int>(
        "\n\tIngrese nuevo cilindraje: ", [](int v) { return v > 700 && v <= 10000; },
        "\n\tError. Ingrese nuevo cilindraje: ", 0);
    const int nupre = readValidated<int>(
        "\n\tDigite nuevo precio: ", [](int v) { return v > 0; }, "\n\tError. Digite nuevo precio: ", 0);
    // Assigned only after the last answer, so vehiculo keeps its earlier content during the
    // questions. The values go in by position, and neighbouring strings such as marca and clase
    // could be swapped without a compile error.
    vehiculo = VehicleRecord{cod, numa, nucla, numo, nucol, nuci, nupre};
}

// The present values in vehiculo are the ones offered for keeping, so it must hold the record to
// be changed on entry. The code itself may change here, after which vehicleKey gives the new one.
void askVehicleChanges()
{
    auto& v = vehiculo;
    const std::string nuco = keptWord("\n\tDigite nuevo código o f para dejar el actual: ", v.codigo);
    const std::string numa = keptWord("\n\tIngrese nueva marca o f para dejar la actual: ", v.marca);
    const std::string nucla = keptWord("\n\tDigite nueva clase o f para dejar la actual: ", v.clase);
    // The test has to let 0 through, since the prompt offers it as the answer for keeping the
    // present value.
    const int numo = keptAfterTest(
        "\n\tIngrese nuevo modelo o 0 para dejar el actual: ", [](int n) { return n >= 0 && n <= 2021; },
        "\n\tError. Ingrese nuevo modelo o 0 para dejar el actual: ", v.modelo);
    const std::string nucol = keptWord("\n\tDigite nuevo color o f para dejar el actual: ", v.color);
    const int nuci = keptAfterTest(
        "\n\tIngrese nuevo cilindraje o 0 para dejar el actual: ", [](int n) { return n >= 0 && n <= 10000; },
        "\n\tError. Ingrese nuevo cilindraje o 0 para dejar el actual: ", v.cilindraje);
    const int nupre = keptAfterTest(
        "\n\tDigite nuevo precio o 0 para dejar el actual: ", [](int n) { return n >= 0; },
        "\n\tError. Digite nuevo precio o 0 para dejar el actual: ", v.precio);
    v = VehicleRecord{nuco, numa, nucla, numo, nucol, nuci, nupre};
}

// The string type is that of the key, shared by readKey, currentKey and askNewRecord. Designated
// initializers must follow the order in which the members are declared. The two not-found texts
// are the halves of one sentence, with room for the code between them.
const record_frame::RecordFile<std::string> dealerFile = {
    .fileName = "concesionario.txt",
    .menu = menu,
    .listOpening = listOpening,
    .searchOpening = searchOpening,
    .modifyOpening = modifyOpening,
    .deleteOpening = deleteOpening,
    .addOpening = addOpening,
    .listHeader = listHeader,
    .listClosing = listClosing,
    .notFoundBefore = "\n\tEl vehículo de código: ",
    .notFoundAfter = " no se encuentra en el archivo concesionario",
    .duplicateText = "\n\tEl registro ya existe\n",
    .readKey = readVehicleKey,
    .readRecord = readVehicle,
    .writeRecord = writeVehicle,
    .currentKey = vehicleKey,
    .showBlock = showVehicle,
    .listRow = listVehicle,
    .askNewRecord = askNewVehicle,
    .askChanges = askVehicleChanges,
};

} // namespace

void viewVehicleRecords()
{
    record_frame::listRecords(dealerFile);
}

void searchVehicleRecord()
{
    record_frame::searchRecord(dealerFile);
}

void modifyVehicleRecord()
{
    record_frame::modifyRecord(dealerFile);
}

void deleteVehicleRecord()
{
    record_frame::deleteRecord(dealerFile);
}

void addVehicleRecord()
{
    record_frame::addRecord(dealerFile);
}

int runDealerFile()
{
    // The functions stand in the order of menu options 1 to 5; option 6 ends the process and has
    // none.
    return record_frame::runManager(dealerFile, {viewVehicleRecords, searchVehicleRecord, modifyVehicleRecord,
                                                 deleteVehicleRecord, addVehicleRecord});
}
