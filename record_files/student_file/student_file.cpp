/*
 * Describes the students of "estudiante.txt" to record_frame, which runs the menu and the five
 * operations on them. The functions here read, write, show and ask for one student, and the table
 * studentFile binds them to the texts and the file name. All of them work on the global
 * estudiante, so it has to be filled by a read or by the questions before it is shown or written.
 * The rating valoracion is derived from the average: add and modify set it through rateAverage,
 * while the listing and the block show it as stored.
 */
#include "student_file.hpp"

#include "modify_answers.hpp"
#include "record_frame.hpp"

#include <iomanip>
#include <iostream>

using record_frame::Operation;

StudentRecord estudiante;

namespace {

constexpr const char* menu = "\n\tPrograma que manipula registros del archivo estudiante"
                             "\n\t-------------------------------------------------------\n"
                             "\n"
                             "\n\t|----------------------------------|"
                             "\n\t|MANIPULACIÓN DE ARCHIVO ESTUDIANTE|"
                             "\n\t|----------------------------------|"
                             "\n\t| 1. Visualizar registros          |"
                             "\n\t| 2. Buscar registros              |"
                             "\n\t| 3. Modificar registros           |"
                             "\n\t| 4. Eliminar registros            |"
                             "\n\t| 5. Agregar registros             |"
                             "\n\t| 6. Terminar proceso              |"
                             "\n\t|----------------------------------|"
                             "\n\tDigite el número de la opción  procesar: ";

// Kept as a macro so that the compiler can join it with the literal that follows it in each
// opening; a constexpr pointer could not be joined this way.
#define PROGRAM_LINE                                                                                                   \
    "\n\t\tPrograma que manipula registros del archivo estudiante"                                                     \
    "\n\t\t-------------------------------------------------------\n"

constexpr const char* listOpening = "\n\t\t\t\tPrograma que manipula los registros del archivo estudiante"
                                    "\n\t\t\t\t----------------------------------------------------------\n"
                                    "\n\t\t\t\tFunción que visualiza los registros del archivo estudiante"
                                    "\n\t\t\t\t----------------------------------------------------------\n";
constexpr const char* searchOpening = PROGRAM_LINE "\n\t\tFunción que busca registros en el archivo estudiante"
                                                   "\n\t\t----------------------------------------------------\n";
constexpr const char* modifyOpening = PROGRAM_LINE "\n\t\tFunción que modifica los registros del archivo estudiante"
                                                   "\n\t\t---------------------------------------------------------\n";
constexpr const char* deleteOpening = PROGRAM_LINE "\n\t\tFunción que elimina registros del archivo estudiante"
                                                   "\n\t\t---------------------------------------------------\n";
constexpr const char* addOpening = PROGRAM_LINE "\n\t\tFunción que agrega registros al archivo estudiante"
                                                "\n\t\t-------------------------------------------------\n";

constexpr const char* listHeader =
    "\n\tCódigo\tNombres\t\tApellidos\tEdad\tCarrera\t\tSemestre\tPromedio\tValoración"
    "\n\t-------------------------------------------------------------------------------------------------------------\n";
constexpr const char* listClosing =
    "\t-------------------------------------------------------------------------------------------------------------";

constexpr const char* blockRule = "\n\t------------------------------";

// The key is an int, so "01234" typed at the prompt and 1234 in the file are the same student.
int readStudentKey(Operation operation)
{
    // Search, modify and delete put no range on the code, so a record whose code lies outside the
    // range of add can still be reached. The default branch serves add, where a code from 999 to
    // 9999 is required and anything else is asked again.
    switch (operation) {
    case Operation::Search: std::cout << "\n\tIngrese el código del estudiante a buscar: "; return readPlain<int>();
    case Operation::Modify: std::cout << "\n\tIngrese el código del estudiante a modificar: "; return readPlain<int>();
    case Operation::Delete: std::cout << "\n\tIngrese el código del estudiante a eliminar: "; return readPlain<int>();
    default:
        return readValidated<int>(
            "\n\tIngrese el código del estudiante a agregar: ", [](int cod) { return cod >= 999 && cod <= 9999; },
            "\n\tError. Digite nuevo código: ", 0);
    }
}

bool readStudent(std::istream& in)
{
    auto& e = estudiante;
    // The eight fields are read straight into the buffer. When one fails, those before it are
    // already overwritten, so estudiante is of use only after true.
    return static_cast<bool>(in >> e.codigo >> e.nombres >> e.apellidos >> e.edad >> e.carrera >> e.semestre >>
                             e.promedio >> e.valoracion);
}

void writeStudent(std::ostream& out)
{
    const auto& e = estudiante;
    // Has to write the fields in the order readStudent takes them, parted by blanks. The average
    // goes out in whatever number format the stream has at that moment; nothing is set here.
    out << e.codigo << ' ' << e.nombres << ' ' << e.apellidos << ' ' << e.edad << ' ' << e.carrera << ' ' << e.semestre
        << ' ' << e.promedio << ' ' << e.valoracion << '\n';
}

int studentKey()
{
    return estudiante.codigo;
}

// The parameter has no name because the block is the same for every operation; it is there to fit
// the showBlock entry of the table.
void showStudent(Operation)
{
    const auto& e = estudiante;
    std::cout << blockRule << "\n\t     DATOS DEL ESTUDIANTE     ";
    record_frame::showField("\n\tCódigo: ", e.codigo);
    record_frame::showField("\n\tNombres: ", e.nombres);
    record_frame::showField("\n\tApellidos: ", e.apellidos);
    record_frame::showField("\n\tEdad: ", e.edad);
    record_frame::showField("\n\tCarrera: ", e.carrera);
    record_frame::showField("\n\tSemestre: ", e.semestre);
    record_frame::showField("\n\tPromedio: ", e.promedio);
    record_frame::showField("\n\tValoración: ", e.valoracion, 0);
    std::cout << blockRule;
    waitMs(200);
}

void listStudent()
{
    const auto& e = estudiante;
    // fixed and setprecision stay set on std::cerr after the row, but do not touch std::cout,
    // where showStudent prints. The average is rounded for display only: 4.54 is shown as 4.5,
    // though rateAverage puts it above the 4.5 limit, in "Excelente".
    std::cerr << "\t" << e.codigo << "\t" << e.nombres << "\t" << e.apellidos << " \t" << e.edad << "  \t" << e.carrera
              << " \t" << e.semestre << "       \t" << std::fixed << std::setprecision(1) << e.promedio << "     \t"
              << e.valoracion;
}

void askNewStudent(const int& cod)
{
    // Nothing is stored in e until the last question is answered, so the buffer changes in one go.
    auto& e = estudiante;
    std::cout << "\n\tIngrese nuevo nombre: ";
    const std::string nunom = readWord();
    std::cout << "\n\tDigite nuevo apellido: ";
    const std::string nuape = readWord();
    const int nued = readValidated<int>(
        "\n\tIngrese nueva edad: ", [](int v) { return v > 0 && v <= 150; }, "\n\tError. Ingrese nueva edad: ", 0);
    std::cout << "\n\tDigite nueva carrera: ";
    const std::string nuca = readWord();
    const int nuse = readValidated<int>(
        "\n\tIngrese nuevo semestre: ", [](int v) { return v > 0 && v <= 10; },
        "\n\tError. Ingrese nuevo semestre: ", 0);
    // Both ends are accepted, 0.0 and 5.0. Unlike in modify, a 0 is an average here and not a
    // request to keep the old one.
    const float nupro = readValidated<float>(
        "\n\tDigite nuevo promedio: ", [](float v) { return v >= 0.0f && v <= 5.0f; },
        "\n\tError. Digite nuevo promedio: ", 0);
    e.codigo = cod;
    e.nombres = nunom;
    e.apellidos = nuape;
    e.edad = nued;
    e.carrera = nuca;
    e.semestre = nuse;
    e.promedio = nupro;
    // The rating is not asked for but taken from the average just stored, so the two agree in a
    // new record.
    e.valoracion = rateAverage(nupro);
}

// A number of modify: asked again while out of 0..limit; then 0 keeps `current`.
template <class T>
T changedNumber(const char* prompt, T limit, const char* error, T current)
{
    // With a limit of 10, an answer of 12 is asked again, 7 is taken, and 0 gives back `current`.
    // The test sees only the answer, so a current value edited by hand beyond the limit can still
    // be kept.
    return modify_answers::keptAfterTest<T>(
        prompt, [limit](T v) { return v >= 0 && v <= limit; }, error, current);
}

void askStudentChanges()
{
    // Each question takes its current value from the buffer, which therefore stays as read until
    // all the answers are in.
    auto& e = estudiante;
    // T is deduced from both the limit and the current value, so the two must have the same type,
    // here int.
    const int nuco = changedNumber("\n\tDigite nuevo código o 0 para dejar el actual: ", 9999,
                                   "\n\tError. Digite nuevo código o 0 para dejar el actual: ", e.codigo);
    const std::string nunom =
        modify_answers::keptWord("\n\tIngrese nuevo nombre o f para dejar el actual: ", e.nombres);
    const std::string nuape =
        modify_answers::keptWord("\n\tDigite nuevo apellido o f para dejar el actual: ", e.apellidos);
    const int nued = changedNumber("\n\tIngrese nueva edad o 0 para dejar la actual: ", 150,
                                   "\n\tError. Ingrese nueva edad o 0 para dejar la actual: ", e.edad);
    const std::string nuca = modify_answers::keptWord("\n\tDigite nueva carrera o f para dejar la actual: ", e.carrera);
    const int nuse = changedNumber("\n\tIngrese nuevo semestre o 0 para dejar el actual: ", 10,
                                   "\n\tError. Ingrese nuevo semestre o 0 para dejar el actual: ", e.semestre);
    // The limit is written 5.0f because promedio is a float: with 5 or 5.0 the two arguments would
    // give different types for T and the call would not compile.
    const float nupro = changedNumber("\n\tDigite nuevo promedio o 0 para dejar el actual: ", 5.0f,
                                      "\n\tError. Digite nuevo promedio o 0 para dejar el actual: ", e.promedio);
    // The values follow the order of StudentRecord's members. The rating is worked out again even
    // when the average was kept, so a rating edited by hand in the file is replaced by the one
    // that belongs to the average.
    e = StudentRecord{nuco, nunom, nuape, nued, nuca, nuse, nupro, rateAverage(nupro)};
}

// The key type int decides the signatures of the table: readKey and currentKey return an int, and
// askNewRecord takes a const int&. The entries have to keep the order in which RecordFile declares
// its members.
const record_frame::RecordFile<int> studentFile = {
    .fileName = "estudiante.txt",
    .menu = menu,
    .listOpening = listOpening,
    .searchOpening = searchOpening,
    .modifyOpening = modifyOpening,
    .deleteOpening = deleteOpening,
    .addOpening = addOpening,
    .listHeader = listHeader,
    .listClosing = listClosing,
    .notFoundBefore = "\n\tEl estudiante de código: ",
    .notFoundAfter = " no se encuentra en el archivo estudiante",
    .duplicateText = "\n\tEl registro ya existe\n",
    .readKey = readStudentKey,
    .readRecord = readStudent,
    .writeRecord = writeStudent,
    .currentKey = studentKey,
    .showBlock = showStudent,
    .listRow = listStudent,
    .askNewRecord = askNewStudent,
    .askChanges = askStudentChanges,
};

} // namespace

std::string rateAverage(float nupro)
{
    // The tests run upwards, so each needs only its upper limit: 2.9 is "Insuficiente", 3.0
    // "Aceptable" and 4.0 "Sobresaliente". Each rating is a single word, as it must be, since
    // readStudent reads it back with >> and would stop at a blank.
    if (nupro < 3.0f) {
        return "Insuficiente";
    }
    if (nupro < 4.0f) {
        return "Aceptable";
    }
    // This limit belongs to the lower rating, unlike the two before it: 4.5 is still
    // "Sobresaliente", 4.6 is "Excelente".
    if (nupro <= 4.5f) {
        return "Sobresaliente";
    }
    return "Excelente";
}

void viewStudentRecords()
{
    // As in the four functions below, studentFile is bound here, so that the operation can be
    // listed in runStudentFile as a function without arguments.
    record_frame::listRecords(studentFile);
}

void searchStudentRecord()
{
    record_frame::searchRecord(studentFile);
}

void modifyStudentRecord()
{
    record_frame::modifyRecord(studentFile);
}

void deleteStudentRecord()
{
    record_frame::deleteRecord(studentFile);
}

void addStudentRecord()
{
    record_frame::addRecord(studentFile);
}

int runStudentFile()
{
    // The functions stand in the order of the menu's options 1 to 5, so menu text and list have to
    // be changed together.
    return record_frame::runManager(studentFile, {viewStudentRecords, searchStudentRecord, modifyStudentRecord,
                                                  deleteStudentRecord, addStudentRecord});
}
