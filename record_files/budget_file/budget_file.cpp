/*
 * Binds budget records to the generic record manager of record_frame. The budgetFile table
 * supplies the file name, the texts and the functions that read, write, show and ask for one
 * record; the public functions pass that table on. Records are exchanged through the global
 * presupuesto, so the one to be written, listed or changed must be there first. The differences
 * are stored beside the amounts rather than worked out for display, so askNewBudget and
 * askBudgetChanges compute them again whenever they fill the buffer.
 */
#include "budget_file.hpp"

#include "modify_answers.hpp"
#include "record_frame.hpp"

#include <iostream>

using modify_answers::fitsInt;
using modify_answers::keptAfterTest;
using modify_answers::keptWord;
using record_frame::Operation;
using record_frame::showField;

BudgetRecord presupuesto;

namespace {

// Options 1 to 5 stand in the same order as the functions given to runManager in runBudgetFile;
// keep the two in step.
constexpr const char* menu = "\n\tPrograma que manipula registros del archivo presupuesto"
                             "\n\t-------------------------------------------------------\n"
                             "\n"
                             "\n\t|--------------------------------------|"
                             "\n\t|  MANIPULACIÓN DE ARCHIVO PRESUPUESTO |"
                             "\n\t|--------------------------------------|"
                             "\n\t| 1. Visualizar registros              |"
                             "\n\t| 2. Buscar registros                  |"
                             "\n\t| 3. Modificar registros               |"
                             "\n\t| 4. Eliminar registros                |"
                             "\n\t| 5. Agregar registros                 |"
                             "\n\t| 6. Terminar proceso                  |"
                             "\n\t|--------------------------------------|"
                             "\n\tDigite el número de la opción  procesar: ";

// A macro because adjacent string literals are joined at compile time, which a constexpr pointer
// does not allow. The openings below put their own heading right after it.
#define PROGRAM_LINE                                                                                                   \
    "\n\t\tPrograma que manipula registros del archivo presupuesto"                                                    \
    "\n\t\t-------------------------------------------------------\n"

constexpr const char* listOpening = "\n\t\t\tPrograma que manipula los registros del archivo presupuesto"
                                    "\n\t\t\t-----------------------------------------------------------\n"
                                    "\n\t\t\tFunción que visualiza los registros del archivo presupuesto"
                                    "\n\t\t\t-----------------------------------------------------------\n";
constexpr const char* searchOpening = PROGRAM_LINE "\n\t\tFunción que busca registros en el archivo presupuesto"
                                                   "\n\t\t-----------------------------------------------------\n";
constexpr const char* modifyOpening = PROGRAM_LINE "\n\t\tFunción que modifica los registros del archivo presupuesto"
                                                   "\n\t\t----------------------------------------------------------\n";
constexpr const char* deleteOpening = PROGRAM_LINE "\n\t\tFunción que elimina registros del archivo presupuesto"
                                                   "\n\t\t-----------------------------------------------------\n";
constexpr const char* addOpening = PROGRAM_LINE "\n\t\tFunción que agrega registros al archivo presupuesto"
                                                "\n\t\t---------------------------------------------------\n";

constexpr const char* listHeader =
    "\n\tCódigo\t Ingresos\t  Gastos \tDiferencia\tIngresos\t Gastos \tDiferencia"
    "\n\t      \tprevistos\tprevistos\t prevista \t reales \t reales \t   real   "
    "\n\t----------------------------------------------------------------------------------------------------\n";
constexpr const char* listClosing =
    "\t----------------------------------------------------------------------------------------------------\n";

constexpr const char* blockRule = "\n\t------------------------------";

// Matched by position: the texts for search, modify, delete and add must stay in the order in
// which KeyPrompts declares its members.
constexpr record_frame::KeyPrompts keyPrompts = {
    "\n\tIngrese el código del presupuesto a buscar: ",
    "\n\tIngrese el código del presupuesto a modificar: ",
    "\n\tIngrese el código del presupuesto a eliminar: ",
    "\n\tIngrese el código del presupuesto a agregar: ",
};

std::string readBudgetKey(Operation operation)
{
    return record_frame::readWordKey(keyPrompts, operation);
}

bool readBudget(std::istream& in)
{
    auto& p = presupuesto;
    // Fields are split at whitespace and the chain stops at the first that does not read. The
    // buffer may then mix new and previous fields, so it counts only when the result is true. The
    // text P1 500 700 -200 450 600 -150 fills all seven.
    return static_cast<bool>(in >> p.codigo >> p.ingprev >> p.gasprev >> p.difprev >> p.ingreal >> p.gasreal >>
                             p.difreal);
}

void writeBudget(std::ostream& out)
{
    const auto& p = presupuesto;
    // Must keep the field order of readBudget. Single spaces are the only separators, so codigo
    // has to be one word that is not empty: with an empty code, the first amount would be read
    // back as the code.
    out << p.codigo << ' ' << p.ingprev << ' ' << p.gasprev << ' ' << p.difprev << ' ' << p.ingreal << ' ' << p.gasreal
        << ' ' << p.difreal << '\n';
}

std::string budgetKey()
{
    // Returned by value, so a key taken earlier does not change when another record is read into
    // the buffer.
    return presupuesto.codigo;
}

// The parameter has no name because the block looks the same for every operation; it is there to
// fit the showBlock entry of budgetFile.
void showBudget(Operation)
{
    const auto& p = presupuesto;
    std::cout << blockRule << "\n\t    DATOS DEL PRESUPUESTO     ";
    showField("\n\tCódigo: ", p.codigo);
    showField("\n\tIngresos previstos: ", p.ingprev);
    showField("\n\tGastos previstos: ", p.gasprev);
    showField("\n\tDiferencia prevista: ", p.difprev);
    showField("\n\tIngresos reales: ", p.ingreal);
    showField("\n\tGastos reales: ", p.gasreal);
    showField("\n\tDiferencia real: ", p.difreal);
    std::cout << blockRule;
    waitMs(200);
}

void listBudget()
{
    const auto& p = presupuesto;
    std::cerr << "\t" << p.codigo << "\t" << p.ingprev << "    \t" << p.gasprev << "    \t" << p.difprev << "    \t"
              << p.ingreal << "    \t" << p.gasreal << "    \t" << p.difreal;
}

// An amount of add: above 0.
int askAmount(const char* prompt, const char* error)
{
    return readValidated<int>(
        prompt, [](int v) { return v > 0; }, error, 0);
}

// An amount of modify: not negative; 0 keeps `current`.
int askChangedAmount(const char* prompt, const char* error, int current)
{
    // As 0 stands for keeping the current amount, a nonzero amount cannot be changed to 0 here.
    return keptAfterTest(
        prompt, [](int v) { return v >= 0; }, error, current);
}

void askNewBudget(const std::string& cod)
{
    const int inp = askAmount("\n\tDigite nuevo ingreso previsto: ", "\n\tError. Digite nuevo ingreso previsto: ");
    const int gap = askAmount("\n\tIngrese nuevo gasto previsto: ", "\n\tError. Ingrese nuevo gasto previsto: ");
    // Both amounts are above 0, so their difference cannot overflow an int. An income of 500 and
    // an expense of 700 give -200.
    const int difprev = inp - gap;
    const int inr = askAmount("\n\tDigite nuevo ingreso real: ", "\n\tError. Digite nuevo ingreso real: ");
    const int gar = askAmount("\n\tDigite nuevo gasto real: ", "\n\tError. Digite nuevo gasto real: ");
    const int difreal = inr - gar;
    // Assigned once all the answers are in, so the buffer keeps its previous contents during the
    // questions. The values are matched to the members by position and must follow their
    // declaration order.
    presupuesto = BudgetRecord{cod, inp, gap, difprev, inr, gar, difreal};
}

void askBudgetChanges()
{
    auto& p = presupuesto;
    // The answers go into locals because the buffer still supplies the current values and must
    // stay whole in case the change is refused.
    const std::string nuco = keptWord("\n\tIngrese nuevo código o f para dejar el actual: ", p.codigo);
    const int ip = askChangedAmount("\n\tDigite nuevo ingreso previsto o 0 para dejar el actual: ",
                                    "\n\tError. Digite nuevo ingreso previsto o 0 para dejar el actual: ", p.ingprev);
    const int gp = askChangedAmount("\n\tIngrese nuevo gasto previsto o 0 para dejar el actual: ",
                                    "\n\tError. Ingrese nuevo gasto previsto o 0 para dejar el actual: ", p.gasprev);
    const int ir = askChangedAmount("\n\tDigite nuevo ingreso real o 0 para dejar la actual: ",
                                    "\n\tError. Digite nuevo ingreso real o 0 para dejar la actual: ", p.ingreal);
    const int gr = askChangedAmount("\n\tIngrese nuevo gasto real o 0 para dejar el actual: ",
                                    "\n\tError. Ingrese nuevo gasto real o 0 para dejar el actual: ", p.gasreal);
    // Kept amounts of a record edited by hand may be negative: the
    // differences are computed wide and must fit the stored integers.
    const long long difprev = static_cast<long long>(ip) - gp;
    const long long difreal = static_cast<long long>(ir) - gr;
    // With a kept expense of -1000000000, a new income of 2000000000 gives a difference of
    // 3000000000, above the 32-bit limit of 2147483647, so the change is refused.
    if (!fitsInt(difprev) || !fitsInt(difreal)) {
        std::cout << "\n\tError. La diferencia no cabe en el registro; el registro queda como estaba";
        // Leaves before the assignment, so the new code is dropped together with the new amounts.
        return;
    }
    p = BudgetRecord{nuco, ip, gp, static_cast<int>(difprev), ir, gr, static_cast<int>(difreal)};
}

// Designated initializers must follow the order in which RecordFile declares its members. The
// template argument is the key type, which readBudgetKey and budgetKey return and askNewBudget
// receives.
const record_frame::RecordFile<std::string> budgetFile = {
    .fileName = "presupuesto.txt",
    .menu = menu,
    .listOpening = listOpening,
    .searchOpening = searchOpening,
    .modifyOpening = modifyOpening,
    .deleteOpening = deleteOpening,
    .addOpening = addOpening,
    .listHeader = listHeader,
    .listClosing = listClosing,
    .notFoundBefore = "\n\tEl presupuesto de código: ",
    .notFoundAfter = " no se encuentra en el archivo presupuesto",
    .duplicateText = "\n\tEl registro ya existe\n",
    .readKey = readBudgetKey,
    .readRecord = readBudget,
    .writeRecord = writeBudget,
    .currentKey = budgetKey,
    .showBlock = showBudget,
    .listRow = listBudget,
    .askNewRecord = askNewBudget,
    .askChanges = askBudgetChanges,
};

} // namespace

void viewBudgetRecords()
{
    record_frame::listRecords(budgetFile);
}

void searchBudgetRecord()
{
    record_frame::searchRecord(budgetFile);
}

void modifyBudgetRecord()
{
    record_frame::modifyRecord(budgetFile);
}

void deleteBudgetRecord()
{
    record_frame::deleteRecord(budgetFile);
}

void addBudgetRecord()
{
    record_frame::addRecord(budgetFile);
}

int runBudgetFile()
{
    return record_frame::runManager(
        budgetFile, {viewBudgetRecords, searchBudgetRecord, modifyBudgetRecord, deleteBudgetRecord, addBudgetRecord});
}
