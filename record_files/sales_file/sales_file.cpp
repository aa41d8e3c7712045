/*
 * Describes the product sales of "ventas.txt" to record_frame, which runs the menu and the five
 * operations on them. The functions here read, write, show and ask for one product, and the table
 * salesFile binds them to the texts and the file name. They pass no record to each other: all work
 * on the global producto, so a record has to be read or asked for before it is shown or written.
 * The value of a sale is derived from units and price, and add and modify compute it anew when
 * they fill the buffer.
 */
#include "sales_file.hpp"

#include "modify_answers.hpp"
#include "record_frame.hpp"

#include <iostream>

using modify_answers::fitsInt;
using modify_answers::keptAfterTest;
using modify_answers::keptWord;
using record_frame::Operation;
using record_frame::showField;

ProductRecord producto;

namespace {

constexpr const char* menu = "\n\tPrograma que manipula registros del archivo ventas"
                             "\n\t--------------------------------------------------\n"
                             "\n"
                             "\n\t|----------------------------------|"
                             "\n\t|  MANIPULACIÓN DE ARCHIVO VENTAS  |"
                             "\n\t|----------------------------------|"
                             "\n\t| 1. Visualizar registros          |"
                             "\n\t| 2. Buscar registros              |"
                             "\n\t| 3. Modificar registros           |"
                             "\n\t| 4. Eliminar registros            |"
                             "\n\t| 5. Agregar registros             |"
                             "\n\t| 6. Terminar proceso              |"
                             "\n\t|----------------------------------|"
                             "\n\tDigite el número de la opción  procesar: ";

// A macro and not a constant, because only literals standing side by side are joined into one
// string; the openings below put it in front of their own text.
#define PROGRAM_LINE                                                                                                   \
    "\n\t\tPrograma que manipula registros del archivo ventas"                                                         \
    "\n\t\t--------------------------------------------------\n"

constexpr const char* listOpening = "\n\t\tPrograma que manipula los registros del archivo ventas"
                                    "\n\t\t------------------------------------------------------\n"
                                    "\n\t\tFunción que visualiza los registros del archivo ventas"
                                    "\n\t\t------------------------------------------------------\n";
constexpr const char* searchOpening = PROGRAM_LINE "\n\t\tFunción que busca registros en el archivo ventas"
                                                   "\n\t\t------------------------------------------------\n";
constexpr const char* modifyOpening = PROGRAM_LINE "\n\t\tFunción que modifica los registros del archivo ventas"
                                                   "\n\t\t-----------------------------------------------------\n";
constexpr const char* deleteOpening = PROGRAM_LINE "\n\t\tFunción que elimina registros del archivo ventas"
                                                   "\n\t\t------------------------------------------------\n";
constexpr const char* addOpening = PROGRAM_LINE "\n\t\tFunción que agrega registros al archivo ventas"
                                                "\n\t\t----------------------------------------------\n";

constexpr const char* listHeader =
    "\n\tCódigo\tProducto\t\tStock\tUnidades\tPrecio\t\t  Valor  "
    "\n\t----------------------------------------------------------------------------------\n";
constexpr const char* listClosing =
    "\t------------------------------------------------------------------------------------\n";

constexpr const char* blockRule = "\n\t------------------------------";

constexpr record_frame::KeyPrompts keyPrompts = {
    "\n\tIngrese el código del producto a buscar: ",
    "\n\tIngrese el código del producto a modificar: ",
    "\n\tIngrese el código del producto a eliminar: ",
    "\n\tIngrese el código del producto a agregar: ",
};

// The code is a word, not a number, so "007" and "7" are two different products.
std::string readProductKey(Operation operation)
{
    return record_frame::readWordKey(keyPrompts, operation);
}

bool readProduct(std::istream& in)
{
    auto& p = producto;
    // The fields go straight into the buffer, so after a false result producto may hold a mix of
    // the new record and the one before. Its contents count only after true.
    return static_cast<bool>(in >> p.codigo >> p.producto >> p.stock >> p.vendidas >> p.precio >> p.valor);
}

void writeProduct(std::ostream& out)
{
    const auto& p = producto;
    // Fields and order have to match readProduct, which reads this line back. The blanks are the
    // only separators, so a codigo or producto with a blank inside would shift every field after
    // it.
    out << p.codigo << ' ' << p.producto << ' ' << p.stock << ' ' << p.vendidas << ' ' << p.precio << ' ' << p.valor
        << '\n';
}

std::string productKey()
{
    return producto.codigo;
}

void showProduct(Operation operation)
{
    const auto& p = producto;
    const bool search = operation == Operation::Search;
    std::cout << blockRule << "\n\t      DATOS DEL PRODUCTO      ";
    showField("\n\tCódigo: ", p.codigo);
    showField("\n\tProducto: ", p.producto);
    showField("\n\tUnidades Stock: ", p.stock);
    showField("\n\tUnidades vendidas: ", p.vendidas);
    showField("\n\tPrecio de venta: ", p.precio);
    // The value is shown recomputed, not as stored.
    if (search) {
        // saleValue returns a long long, so even units and price edited by hand to a product
        // beyond int are shown in full.
        showField("\n\tValor venta: ", saleValue(p.vendidas, p.precio), 0);
    } else {
        showField("\n\tValor de venta: ", saleValue(p.vendidas, p.precio));
    }
    std::cout << blockRule;
    waitMs(200);
}

void listProduct()
{
    const auto& p = producto;
    // Unlike showProduct, the row shows valor as stored in the file. It ends without a line end.
    std::cerr << "\t" << p.codigo << "\t" << p.producto << "       \t" << p.stock << " \t" << p.vendidas << "      \t"
              << p.precio << "   \t" << p.valor;
}

void askNewProduct(const std::string& cod)
{
    // The answers are held in locals and reach the buffer together at the end, so producto keeps
    // its old contents while the questions run.
    std::cout << "\n\tIngrese nuevo producto: ";
    const std::string nupro = readWord();
    const int nust = readValidated<int>(
        "\n\tDigite nuevo stock: ", [](int v) { return v >= 1; }, "\n\tError. Digite nuevo stock: ", 0);
    // The units are bounded by the stock just answered: with a stock of 20, 1 to 20 are accepted.
    // This is why the stock is asked first.
    const int nuni = readValidated<int>(
        "\n\tIngrese unidades vendidas: ", [nust](int v) { return v >= 1 && v <= nust; },
        "\n\tError. Ingrese unidades vendidas: ", 0);
    // A price whose value of the sale would not fit is refused too.
    const int nupre = readValidated<int>(
        "\n\tDigite nuevo precio: ", [nuni](int v) { return v >= 1 && fitsInt(saleValue(nuni, v)); },
        "\n\tError. Digite nuevo precio: ", 0);
    // The cast loses nothing, since the price test has already refused a value beyond int. With 3
    // units and a 32-bit int, a price of 700000000 gives 2100000000 and passes, while 1000000000
    // gives 3000000000 and is asked again.
    producto = ProductRecord{cod, nupro, nust, nuni, nupre, static_cast<int>(saleValue(nuni, nupre))};
}

// The price of modify: tested, then a 0 takes `current`; a price whose value
// of the sale with `nuni` units would not fit is refused.
int askChangedPrice(int nuni, int current)
{
    std::cout << "\n\tDigite nuevo precio o 0 para dejar el actual: ";
    while (true) {
        int nupre = 0;
        // The number is looked at only when readNumber succeeded; a failed reading and a negative
        // price both lead to the error prompt.
        if (readNumber(nupre) && nupre >= 0) {
            // The 0 is replaced before the size test, so the kept price is tested with the new
            // units as well. If the units rise to 3 and the current price is 1000000000, answering
            // 0 is refused and the question comes again.
            if (nupre == 0) {
                nupre = current;
            }
            // Some price can always pass: 1 gives the number of units itself, which is an int.
            if (fitsInt(saleValue(nuni, nupre))) {
                return nupre;
            }
        }
        std::cout << "\n\tError. Digite nuevo precio o 0 para dejar el actual: ";
    }
}

void askProductChanges()
{
    // The buffer holds the record being modified and supplies the current value for each question,
    // so it must not change before the last answer is in.
    auto& p = producto;
    const std::string nuco = keptWord("\n\tDigite nuevo código o f para dejar el actual: ", p.codigo);
    const std::string nupro = keptWord("\n\tIngrese nuevo producto o f para dejar el actual: ", p.producto);
    // The result is the stock the record will have, new or kept, and the units asked for next are
    // tested against that.
    const int nust = keptAfterTest(
        "\n\tDigite nuevo stock o 0 para dejar el actual: ", [](int v) { return v >= 0; },
        "\n\tError. Digite nuevo stock o 0 para dejar el actual: ", p.stock);
    // 0 always passes, also under a stock edited by hand below 0 (no other
    // answer could leave the question then).
    const int nuni = keptAfterTest(
        "\n\tIngrese unidades vendidas o 0 para dejar la actual: ",
        [nust](int v) { return v == 0 || (v > 0 && v <= nust); },
        "\n\tError. Ingrese unidades vendidas o 0 para dejar la actual: ", p.vendidas);
    const int nupre = askChangedPrice(nuni, p.precio);
    // The values stand in the order of ProductRecord's members; two int fields swapped here would
    // still compile. The value of the sale is computed again even when units and price were both
    // kept.
    p = ProductRecord{nuco, nupro, nust, nuni, nupre, static_cast<int>(saleValue(nuni, nupre))};
}

// The key type std::string has to agree with what readKey and currentKey return and with what
// askNewRecord takes. Designated initializers must follow the order in which RecordFile declares
// its members.
const record_frame::RecordFile<std::string> salesFile = {
    .fileName = "ventas.txt",
    .menu = menu,
    .listOpening = listOpening,
    .searchOpening = searchOpening,
    .modifyOpening = modifyOpening,
    .deleteOpening = deleteOpening,
    .addOpening = addOpening,
    .listHeader = listHeader,
    .listClosing = listClosing,
    .notFoundBefore = "\n\tEl producto de código: ",
    .notFoundAfter = " no se encuentra en el archivo ventas",
    .duplicateText = "\n\tEl registro ya existe\n",
    .readKey = readProductKey,
    .readRecord = readProduct,
    .writeRecord = writeProduct,
    .currentKey = productKey,
    .showBlock = showProduct,
    .listRow = listProduct,
    .askNewRecord = askNewProduct,
    .askChanges = askProductChanges,
};

} // namespace

long long saleValue(int vendidas, int precio)
{
    // One operand is widened before the multiplication. Multiplied as int, 50000 units at 50000
    // would overflow a 32-bit int; widened, they give 2500000000, which callers can then test for
    // size.
    return static_cast<long long>(vendidas) * precio;
}

void viewProductRecords()
{
    // This function and the four below bind salesFile to one operation each, which gives plain
    // functions without arguments that can stand in the list of runSalesFile.
    record_frame::listRecords(salesFile);
}

void searchProductRecord()
{
    record_frame::searchRecord(salesFile);
}

void modifyProductRecord()
{
    record_frame::modifyRecord(salesFile);
}

void deleteProductRecord()
{
    record_frame::deleteRecord(salesFile);
}

void addProductRecord()
{
    record_frame::addRecord(salesFile);
}

int runSalesFile()
{
    // The list has the order of the menu's options 1 to 5: view, search, modify, delete, add. A
    // change in one has to be made in the other.
    return record_frame::runManager(salesFile, {viewProductRecords, searchProductRecord, modifyProductRecord,
                                                deleteProductRecord, addProductRecord});
}
