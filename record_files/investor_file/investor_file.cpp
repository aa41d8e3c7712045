#include "investor_file.hpp"

#include "modify_answers.hpp"
#include "record_frame.hpp"

#include <iostream>

using modify_answers::keptFirstZero;
using modify_answers::keptShare;
using modify_answers::keptWord;
using record_frame::Operation;
using record_frame::showField;

// The header declares this extern, so it cannot move into the unnamed namespace below.
InvestorRecord inversor;

namespace {

// The numbering 1 to 5 follows the function order in runInvestorFile; change both together.
constexpr const char* menu = "\n\tPrograma que manipula registros del archivo invierte"
                             "\n\t----------------------------------------------------\n"
                             "\n"
                             "\n\t|--------------------------------------|"
                             "\n\t|   MANIPULACIÓN DE ARCHIVO INVIERTE   |"
                             "\n\t|--------------------------------------|"
                             "\n\t| 1. Visualizar registros              |"
                             "\n\t| 2. Buscar registros                  |"
                             "\n\t| 3. Modificar registros               |"
                             "\n\t| 4. Eliminar registros                |"
                             "\n\t| 5. Agregar registros                 |"
                             "\n\t| 6. Terminar proceso                  |"
                             "\n\t|--------------------------------------|"
                             "\n\tDigite el número de la opción  procesar: ";

// Has to be a macro so that the openings below can continue it as one string literal.
#define PROGRAM_LINE                                                                                                   \
    "\n\t\tPrograma que manipula registros del archivo invierte"                                                       \
    "\n\t\t----------------------------------------------------\n"

constexpr const char* listOpening = "\n\t\t\t\tPrograma que manipula los registros del archivo invierte"
                                    "\n\t\t\t\t--------------------------------------------------------\n"
                                    "\n\t\t\t\tFunción que visualiza los registros del archivo invierte"
                                    "\n\t\t\t\t--------------------------------------------------------\n";
constexpr const char* searchOpening = PROGRAM_LINE "\n\t\tFunción que busca registros en el archivo invierte"
                                                   "\n\t\t--------------------------------------------------\n";
constexpr const char* modifyOpening = PROGRAM_LINE "\n\t\tFunción que modifica los registros del archivo invierte"
                                                   "\n\t\t-------------------------------------------------------\n";
constexpr const char* deleteOpening = PROGRAM_LINE "\n\t\tFunción que elimina registros del archivo invierte"
                                                   "\n\t\t--------------------------------------------------\n";
constexpr const char* addOpening = PROGRAM_LINE "\n\t\tFunción que agrega registros al archivo invierte"
                                                "\n\t\t------------------------------------------------\n";

// Column titles are lined up with the tabs listInvestor writes, including the double tabs after
// the wide amounts.
constexpr const char* listHeader =
    "\n\tNit.\t   Nombres  \tCiudad   \tEdad\tTotal (m)\tAcciones (m)\tOro (m)\tPetróleo (m)\tOtros (m)"
    "\n\t-----------------------------------------------------------------------------------------------------------------\n";
constexpr const char* listClosing =
    "\t-----------------------------------------------------------------------------------------------------------------\n";

constexpr record_frame::KeyPrompts keyPrompts = {
    "\n\tIngrese cuatro últimos dígitos del nit del inversor a buscar: ",
    "\n\tIngrese cuatro últimos dígitos del nit del inversor a modificar: ",
    "\n\tIngrese cuatro últimos dígitos del nit del inversor a eliminar: ",
    "\n\tIngrese cuatro últimos dígitos del nit del inversor a agregar: ",
};

// Same order as keyPrompts, since readInvestorKey picks from both tables with one operation.
constexpr record_frame::KeyPrompts keyErrors = {
    "\n\tError. Ingrese cuatro últimos dígitos del nit del inversor a buscar: ",
    "\n\tError. Ingrese cuatro últimos dígitos del nit del inversor a modificar: ",
    "\n\tError. Ingrese cuatro últimos dígitos del nit del inversor a eliminar: ",
    "\n\tError. Ingrese cuatro últimos dígitos del nit del inversor a agregar: ",
};

// Accepts 1000 to 9999, so a number such as 123 is refused and four digits with a leading 0 cannot
// be a key. It also leaves 0 free to mean "keep the current one" in askNewNit.
bool nitInRange(int nit)
{
    return nit >= 1000 && nit <= 9999;
}

// The same rule guards the keys typed here and the new nit of a modify, so a renumbered investor
// can still be found by typing the key.
int readInvestorKey(Operation operation)
{
    return readValidated<int>(record_frame::keyPrompt(keyPrompts, operation), nitInRange,
                              record_frame::keyPrompt(keyErrors, operation), 0);
}

bool readInvestor(std::istream& in)
{
    auto& i = inversor;
    // The order must match writeInvestor. On a failure midway the earlier fields already hold new
    // values, so the buffer is no whole record after false. otros is taken as stored and not
    // recomputed from the total.
    return static_cast<bool>(in >> i.nit >> i.nombres >> i.ciudad >> i.edad >> i.total >> i.acciones >> i.oro >>
                             i.petroleo >> i.otros);
}

void writeInvestor(std::ostream& out)
{
    const auto& i = inversor;
    // Nine fields with one blank between them. nombres and ciudad must each be a single word, or
    // the numbers after them would no longer line up when read back.
    out << i.nit << ' ' << i.nombres << ' ' << i.ciudad << ' ' << i.edad << ' ' << i.total << ' ' << i.acciones << ' '
        << i.oro << ' ' << i.petroleo << ' ' << i.otros << '\n';
}

int investorKey()
{
    return inversor.nit;
}

void showInvestor(Operation)
{
    const auto& i = inversor;
    std::cout << "\n\t---------------------------------------"
              << "\n\t           DATOS DEL INVERSOR          ";
    showField("\n\tNit: ", i.nit);
    showField("\n\tNombres: ", i.nombres);
    showField("\n\tCiudad: ", i.ciudad);
    showField("\n\tEdad: ", i.edad);
    showField("\n\tTotal inversión en millones: ", i.total);
    showField("\n\tInversion en acciones en millones: ", i.acciones);
    showField("\n\tInversion en oro en millones: ", i.oro);
    showField("\n\tInversion en petróleo en millones: ", i.petroleo);
    showField("\n\tInversion en otros rubros en millones: ", i.otros);
    std::cout << "\n\t----------------------------------------";
    waitMs(200);
}

void listInvestor()
{
    const auto& i = inversor;
    // Written to std::cerr, so the rows appear at once and do not follow a redirected standard
    // output.
    std::cerr << "\t" << i.nit << "\t" << i.nombres << " \t" << i.ciudad << "     \t" << i.edad << "\t" << i.total
              << "\t\t" << i.acciones << "\t\t" << i.oro << "\t" << i.petroleo << "\t\t" << i.otros;
}

// Each rule captures the earlier answers by value, which makes the order of the questions part of
// the logic. For a total of 100, shares of 40 go in as acciones, leaving 0..60 for oro; after 30
// there, petróleo may take 0..30.
void askNewInvestor(const int& cod)
{
    std::cout << "\n\tDigite nuevo nombre: ";
    const std::string nnom = readWord();
    std::cout << "\n\tDigite nueva ciudad: ";
    const std::string nci = readWord();
    const int ned = readValidated<int>(
        "\n\tIngrese nueva edad: ", [](int v) { return v > 0 && v <= 150; }, "\n\tError. Ingrese nueva edad: ", 0);
    const int ntot = readValidated<int>(
        "\n\tDigite nuevo total de inversión en millones: ", [](int v) { return v >= 0; },
        "\n\tError. Digite nuevo total de inversión en millones: ", 0);
    const int nacc = readValidated<int>(
        "\n\tIngrese inversión en millones para acciones: ", [ntot](int v) { return v >= 0 && v <= ntot; },
        "\n\tError. Ingrese inversión en millones para acciones: ", 0);
    const int nor = readValidated<int>(
        "\n\tDigite inversión en millones para oro: ", [ntot, nacc](int v) { return v >= 0 && v <= ntot - nacc; },
        "\n\tError. Digite inversión en millones para oro: ", 0);
    const int npe = readValidated<int>(
        "\n\tIngrese inversión en millones para petróleo: ",
        [ntot, nacc, nor](int v) { return v >= 0 && v <= ntot - nacc - nor; },
        "\n\tError. Ingrese inversión en millones para petróleo: ", 0);
    // Cannot go negative or overflow, because each share was limited to what was left: 100 - 40 -
    // 30 - 10 gives 20.
    const int otros = ntot - nacc - nor - npe;
    inversor = InvestorRecord{cod, nnom, nci, ned, ntot, nacc, nor, npe, otros};
}

// The new nit: a 0 stands for the current one, first answer or not, and is
// tested like a typed value.
int askNewNit(int current)
{
    std::cout << "\n\tIngrese cuatro últimos dígitos del nit o 0 para dejar el actual: ";
    // Stays 0 until a number is read; the read flag below keeps that starting value from being
    // taken for an answer.
    int nnit = 0;
    while (true) {
        const bool read = readNumber(nnit);
        // Replacing 0 before the range test means a stored nit outside the range cannot be kept:
        // with 12 on record, a 0 becomes 12, fails, and the question comes again. With 4321 on
        // record, 0 returns 4321.
        if (read && nnit == 0) {
            nnit = current;
        }
        if (read && nitInRange(nnit)) {
            return nnit;
        }
        std::cout << "\n\tError. Ingrese cuatro últimos dígitos del nit del inversor a modificar o 0 para dejar el "
                     "actual: ";
    }
}

// Nothing is stored until all the answers are in and the remainder has been checked, so each
// prompt can still fall back on the old field.
void askInvestorChanges()
{
    auto& i = inversor;
    const int nnit = askNewNit(i.nit);
    const std::string nnom = keptWord("\n\tDigite nuevo nombre o f para dejar el actual: ", i.nombres);
    const std::string nci = keptWord("\n\tDigite nueva ciudad o f para dejar el actual: ", i.ciudad);
    // A first answer of 0 keeps the age whatever it is. After an error, 0 brings the stored age
    // back under the rule; with false as the last argument a stored 200 is then refused, and the
    // loop goes on until a number from 1 to 150 is typed.
    const int ned = keptFirstZero(
        "\n\tIngrese nueva edad o 0 para dejar el actual: ", [](int v) { return v >= 0 && v <= 150; },
        "\n\tError. Ingrese nueva edad o 0 para dejar la actual: ", i.edad, false);
    // 0 means keep, so this question cannot turn a non-zero total into 0.
    const int ntot = keptFirstZero(
        "\n\tDigite nuevo total de inversión en millones o 0 para dejar el actual: ", [](int v) { return v >= 0; },
        "\n\tError. Digite nuevo total de inversión en millones o 0 para dejar el actual: ", i.total, false);
    // The room is the new total, not the stored one, so this must come after ntot is settled.
    const int nacc = keptShare(
        "\n\tIngrese inversión en millones para acciones o 0 para dejar el actual: ",
        "\n\tError. Ingrese inversión en millones para acciones o 0 para dejar el actual: ", i.acciones, ntot);
    // Widened before subtracting, because a kept share is untested: a total of 2147483647 less a
    // stored -1 would not fit an int.
    const int nor = keptShare("\n\tDigite inversión en millones para oro u 0 para dejar el actual: ",
                              "\n\tError. Digite inversión en millones para oro u 0 para dejar el actual: ", i.oro,
                              static_cast<long long>(ntot) - nacc);
    // The room can be negative here. With a new total of 60 and kept shares of 40 and 30 it is
    // -10, so no typed amount passes; a 0 then keeps the stored share and ends the question.
    const int npe =
        keptShare("\n\tIngrese inversión en millones para petróleo u 0 para dejar el actual: ",
                  "\n\tError. Ingrese inversión en millones para petróleo u 0 para dejar el actual: ", i.petroleo,
                  static_cast<long long>(ntot) - nacc - nor);
    const long long otros = otherItems(ntot, nacc, nor, npe);
    // Needed before the narrowing cast below. A total of 2147483647 with a kept acciones of -1 and
    // the other two shares at 0 leaves 2147483648, one more than an int holds.
    if (!modify_answers::fitsInt(otros)) {
        std::cout << "\n\tError. La inversión en otros rubros no cabe en el registro; el registro queda como estaba";
        // Leaves before the assignment, so inversor still holds the record as it was read, the new
        // name and nit included among what is dropped.
        return;
    }
    i = InvestorRecord{nnit, nnom, nci, ned, ntot, nacc, nor, npe, static_cast<int>(otros)};
}

const record_frame::RecordFile<int> investorFile = {
    .fileName = "invierte.txt",
    .menu = menu,
    .listOpening = listOpening,
    .searchOpening = searchOpening,
    .modifyOpening = modifyOpening,
    .deleteOpening = deleteOpening,
    .addOpening = addOpening,
    .listHeader = listHeader,
    .listClosing = listClosing,
    .notFoundBefore = "\n\tEl inversor de nit: ",
    .notFoundAfter = " no se encuentra en el archivo invierte",
    .duplicateText = "\n\tEl inversor ya existe, sus datos son: ",
    .readKey = readInvestorKey,
    .readRecord = readInvestor,
    .writeRecord = writeInvestor,
    .currentKey = investorKey,
    .showBlock = showInvestor,
    .listRow = listInvestor,
    .askNewRecord = askNewInvestor,
    .askChanges = askInvestorChanges,
};

// Add words its not-found text with "código".
const record_frame::RecordFile<int> investorAddFile = [] {
    // Copies the finished bundle, which works because objects in one source file are initialised
    // in the order they are defined; investorFile must stay above.
    auto file = investorFile;
    file.notFoundBefore = "\n\tEl inversor de código: ";
    return file;
}();

} // namespace

long long otherItems(int total, int acciones, int oro, int petroleo)
{
    // Casting the first operand is enough: each further subtraction is then done in long long,
    // where four int values cannot overflow.
    return static_cast<long long>(total) - acciones - oro - petroleo;
}

void viewInvestorRecords()
{
    record_frame::listRecords(investorFile);
}

void searchInvestorRecord()
{
    record_frame::searchRecord(investorFile);
}

void modifyInvestorRecord()
{
    record_frame::modifyRecord(investorFile);
}

void deleteInvestorRecord()
{
    record_frame::deleteRecord(investorFile);
}

// The one wrapper that uses investorAddFile; a callback changed in investorFile reaches it too,
// through the copy.
void addInvestorRecord()
{
    record_frame::addRecord(investorAddFile);
}

int runInvestorFile()
{
    // The manager gets investorFile, while the add wrapper in the list brings its own bundle.
    return record_frame::runManager(investorFile, {viewInvestorRecords, searchInvestorRecord, modifyInvestorRecord,
                                                   deleteInvestorRecord, addInvestorRecord});
}
