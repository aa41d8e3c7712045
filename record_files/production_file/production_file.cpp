#include "production_file.hpp"

#include "modify_answers.hpp"
#include "record_frame.hpp"

#include <iostream>

using modify_answers::keptShare;
using modify_answers::keptWord;
using record_frame::Operation;
using record_frame::showField;

// Needs external linkage to match the extern declaration in the header, hence its place before the
// unnamed namespace.
ArticleRecord articulo;

namespace {

// Entries 1 to 5 must stay in the order of the functions given to runProductionFile's manager
// call.
constexpr const char* menu = "\n\tPrograma que manipula registros del archivo produce"
                             "\n\t---------------------------------------------------\n"
                             "\n"
                             "\n\t|--------------------------------------|"
                             "\n\t|    MANIPULACIÓN DE ARCHIVO PRODUCE   |"
                             "\n\t|--------------------------------------|"
                             "\n\t| 1. Visualizar registros              |"
                             "\n\t| 2. Buscar registros                  |"
                             "\n\t| 3. Modificar registros               |"
                             "\n\t| 4. Eliminar registros                |"
                             "\n\t| 5. Agregar registros                 |"
                             "\n\t| 6. Terminar proceso                  |"
                             "\n\t|--------------------------------------|"
                             "\n\tDigite el número de la opción  procesar: ";

// Kept as a macro because literal joining needs the text itself; a constexpr pointer could not be
// put in front of the next literal.
#define PROGRAM_LINE                                                                                                   \
    "\n\t\tPrograma que manipula registros del archivo produce"                                                        \
    "\n\t\t---------------------------------------------------\n"

constexpr const char* listOpening = "\n\t\t\tPrograma que manipula los registros del archivo produce"
                                    "\n\t\t\t-------------------------------------------------------\n"
                                    "\n\t\t\tFunción que visualiza los registros del archivo producce"
                                    "\n\t\t\t--------------------------------------------------------\n";
constexpr const char* searchOpening = PROGRAM_LINE "\n\t\tFunción que busca registros en el archivo produce"
                                                   "\n\t\t-------------------------------------------------\n";
constexpr const char* modifyOpening = PROGRAM_LINE "\n\t\tFunción que modifica los registros del archivo produce"
                                                   "\n\t\t------------------------------------------------------\n";
constexpr const char* deleteOpening = PROGRAM_LINE "\n\t\tFunción que elimina registros del archivo produce"
                                                   "\n\t\t-------------------------------------------------\n";
constexpr const char* addOpening = PROGRAM_LINE "\n\t\tFunción que agrega registros al archivo produce"
                                                "\n\t\t-----------------------------------------------\n";

// Each title is split over two lines that share the same tab stops, so edit both lines together
// and check them against listArticle.
constexpr const char* listHeader =
    "\n\tCódigo\t     Nombre      \t%.Materia\t %.Mano  \t  %. de  \t%. otros"
    "\n\t      \t del artículo    \t  prima  \tde obra  \tservicios\t gastos "
    "\n\t----------------------------------------------------------------------------------------\n";
constexpr const char* listClosing =
    "\t-----------------------------------------------------------------------------------------\n";

// The order is search, modify, delete, add, and nothing but position ties a text to its operation.
constexpr record_frame::KeyPrompts keyPrompts = {
    "\n\tIngrese el código del artículo a buscar: ",
    "\n\tIngrese el código del artículo a modificar: ",
    "\n\tIngrese el código del atículo a eliminar: ",
    "\n\tIngrese el código del artículo a agregar: ",
};

std::string readArticleKey(Operation operation)
{
    return record_frame::readWordKey(keyPrompts, operation);
}

bool readArticle(std::istream& in)
{
    auto& a = articulo;
    // Fields are read in the order writeArticle puts them. A line that breaks off leaves the
    // fields after the break with no valid new values, so the record counts only when this returns
    // true. otrosGastos comes from the file and is not checked against the other three.
    return static_cast<bool>(in >> a.codigo >> a.articulo >> a.materiaPrima >> a.manoObra >> a.servicios >>
                             a.otrosGastos);
}

void writeArticle(std::ostream& out)
{
    const auto& a = articulo;
    // articulo has to be one word, since a blank ends a field when the line is read back.
    out << a.codigo << ' ' << a.articulo << ' ' << a.materiaPrima << ' ' << a.manoObra << ' ' << a.servicios << ' '
        << a.otrosGastos << '\n';
}

// Gives a copy of the code, which stays unchanged when the buffer takes the next record.
std::string articleKey()
{
    return articulo.codigo;
}

void showArticle(Operation operation)
{
    const auto& a = articulo;
    const bool search = operation == Operation::Search;
    std::cout << "\n\t---------------------------------------"
              << "\n\t           DATOS DEL ARTÍCULO          ";
    showField("\n\tCódigo: ", a.codigo);
    showField("\n\tArtículo: ", a.articulo);
    showField("\n\t% de participación de materia prima: ", a.materiaPrima);
    showField("\n\t% de participación de mano de obra: ", a.manoObra);
    showField(search ? "\n\t% fr participación de servicios: " : "\n\t% de participación de servicios: ", a.servicios);
    showField("\n\t% de participación de otros gastos: ", a.otrosGastos);
    std::cout << "\n\t----------------------------------------";
    waitMs(200);
}

void listArticle()
{
    const auto& a = articulo;
    // Uses std::cerr, so a row is flushed at once and is not part of redirected standard output.
    std::cerr << "\t" << a.codigo << "\t" << a.articulo << "      \t" << a.materiaPrima << "\t\t" << a.manoObra
              << "\t\t" << a.servicios << "\t\t" << a.otrosGastos;
}

// Takes the key as given and asks for the rest. The shares must be asked in this order, as the
// later rules capture the earlier results.
void askNewArticle(const std::string& cod)
{
    std::cout << "\n\tDigite nuevo artículo: ";
    const std::string na = readWord();
    // In add, 0 is a share like any other.
    const int mp = readValidated<int>(
        "\n\tIngrese nuevo % materia prima o 0 para dejar el actual: ", [](int v) { return v >= 0 && v <= 100; },
        "\n\tError. Ingrese nuevo % materia prima: ", 0);
    // With 50 for raw material, this accepts 0..50. A raw material share of 100 leaves 0 as the
    // one possible answer.
    const int mo = readValidated<int>(
        "\n\tDigite nuevo % mano de obra o 0 para dejar el actual: ", [mp](int v) { return v >= 0 && v <= 100 - mp; },
        "\n\tError. Digite nuevo % mano de obra: ", 0);
    // Continuing with 50 and 30, services may be 0..20.
    const int se = readValidated<int>(
        "\n\tIngrese nuevo % servicios o 0 para dejar el actual: ",
        [mp, mo](int v) { return v >= 0 && v <= 100 - mp - mo; }, "\n\tError. Ingrese nuevo % servicios: ", 0);
    // The last share is what remains, so the four add up to 100: 50, 30 and 15 give 5. It cannot
    // be negative, because each answer was held to the room left.
    articulo = ArticleRecord{cod, na, mp, mo, se, 100 - mp - mo - se};
}

// Works on locals and writes the buffer at the end, so the old values remain available as
// fallbacks and survive a refused result.
void askArticleChanges()
{
    auto& a = articulo;
    const std::string nco = keptWord("\n\tIngrese nuevo código o f para dejar el actual: ", a.codigo);
    const std::string nar = keptWord("\n\tDigite nuevo artículo o f para dejar el actual: ", a.articulo);
    // A first 0 keeps the stored share without testing it, even one outside 0..100; the later
    // steps therefore cannot rely on that range.
    const int nmp =
        keptShare("\n\tIngrese nuevo % materia prima o 0 para dejar el actual: ",
                  "\n\tError. Ingrese nuevo % materia prima o 0 para dejar el actual: ", a.materiaPrima, 100);
    // 100LL makes the subtraction wide, which matters when nmp is an untested stored value far
    // below 0.
    const int nmo =
        keptShare("\n\tDigite nuevo % mano de obra o 0 para dejar el actual: ",
                  "\n\tError. Digite nuevo % mano de obra o 0 para dejar el actual: ", a.manoObra, 100LL - nmp);
    // With 60 typed for raw material and 30 kept for labour, the room is 10. A typed 12 is
    // refused; a 0 after that error keeps a stored 15, because the stored share breaks the rule
    // itself and keptShare lets it stand.
    const int nse =
        keptShare("\n\tIngrese nuevo % servicios o 0 para dejar el actual: ",
                  "\n\tError. Ingrese nuevo % servicios o 0 para dejar el actual: ", a.servicios, 100LL - nmp - nmo);
    const long long otros = otherCosts(nmp, nmo, nse);
    // A kept raw material of -2147483600 with the other two at 0 would leave 2147483700, beyond an
    // int, and the cast below would change its value.
    if (!modify_answers::fitsInt(otros)) {
        std::cout << "\n\tError. El % de otros gastos no cabe en el registro; el registro queda como estaba";
        // Returning here drops the new code and name as well, so the record is changed as a whole
        // or not at all.
        return;
    }
    // The cast is sound only after the fitsInt test. Arguments go by member order, and the four
    // numbers would swap without a compile error.
    a = ArticleRecord{nco, nar, nmp, nmo, nse, static_cast<int>(otros)};
}

const record_frame::RecordFile<std::string> productionFile = {
    .fileName = "produce.txt",
    .menu = menu,
    .listOpening = listOpening,
    .searchOpening = searchOpening,
    .modifyOpening = modifyOpening,
    .deleteOpening = deleteOpening,
    .addOpening = addOpening,
    .listHeader = listHeader,
    .listClosing = listClosing,
    .notFoundBefore = "\n\tEl artículo de código: ",
    .notFoundAfter = " no se encuentra en el archivo produce",
    .duplicateText = "",
    .readKey = readArticleKey,
    .readRecord = readArticle,
    .writeRecord = writeArticle,
    .currentKey = articleKey,
    .showBlock = showArticle,
    .listRow = listArticle,
    .askNewRecord = askNewArticle,
    .askChanges = askArticleChanges,
};

} // namespace

long long otherCosts(int materiaPrima, int manoObra, int servicios)
{
    // Starting from a long long constant keeps the whole chain wide, so three int values of any
    // size cannot overflow it. The result may be negative or too large for the field; the caller
    // decides.
    return 100LL - materiaPrima - manoObra - servicios;
}

void viewArticleRecords()
{
    record_frame::listRecords(productionFile);
}

void searchArticleRecord()
{
    record_frame::searchRecord(productionFile);
}

void modifyArticleRecord()
{
    record_frame::modifyRecord(productionFile);
}

void deleteArticleRecord()
{
    record_frame::deleteRecord(productionFile);
}

void addArticleRecord()
{
    record_frame::addRecord(productionFile);
}

int runProductionFile()
{
    // These wrappers bind productionFile themselves, so the list holds plain functions without
    // arguments, in menu order.
    return record_frame::runManager(productionFile, {viewArticleRecords, searchArticleRecord, modifyArticleRecord,
                                                     deleteArticleRecord, addArticleRecord});
}
