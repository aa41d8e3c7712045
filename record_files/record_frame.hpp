// The frame of the menu-driven record file managers: the menu and its
// dispatch, the scans for a key, the listing, and the rewrite of the data
// file through "tempo.txt". Each manager gives its record and literals in a
// RecordFile description; the frame does the rest.
#pragma once

#include "console.hpp"

#include <climits>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace record_frame {

enum class Operation { List, Search, Modify, Delete, Add };

namespace detail {
inline Operation running = Operation::List;
}

// The operation that is running (some show blocks differ in search).
inline Operation currentOperation()
{
    return detail::running;
}

// One manager's record and literals. The record itself is the manager's
// current-record buffer (its globals); these functions read, write and show
// it.
template <class Key>
struct RecordFile {
    const char* fileName;    // "estudiante.txt"
    const char* menu;        // program line, its rule, the line end, box and option prompt
    const char* listOpening; // titles and rules of each operation, after clear and colours
    const char* searchOpening;
    const char* modifyOpening;
    const char* deleteOpening;
    const char* addOpening;
    const char* listHeader;     // header lines and their rule, after the list's opening
    const char* listClosing;    // closing rule, before the final line end
    const char* notFoundBefore; // "\n\tEl estudiante de código: "
    const char* notFoundAfter;  // " no se encuentra en el archivo estudiante"
    const char* duplicateText;  // add, before the block of an existing key

    Key (*readKey)(Operation);          // prints the key prompt and reads the key
    bool (*readRecord)(std::istream&);  // one record into the buffer; false when incomplete
    void (*writeRecord)(std::ostream&); // the buffer as one record line
    Key (*currentKey)();
    void (*showBlock)();
    void (*listRow)();                // the buffer as one row on standard error
    void (*askNewRecord)(const Key&); // add: asks the fields after the key; fills the buffer with all
    void (*askChanges)();             // modify: asks the new values into the buffer
};

// The texts shared by the six managers.
inline constexpr const char* invalidOption = "\n\tOpción no válida";
inline constexpr const char* farewell = "\n\tProceso terminado, hasta pronto";
inline constexpr const char* repeatQuestion = "\n\tDesea procesar nuevamente: S o N\t";
inline constexpr const char* deletedText = "\n\tEl registro se eliminó correctamente";

// The name of the data file without ".txt", as the texts use it.
std::string shortName(const char* fileName);

// How a scan ended: a record read, a clean end of file (or no file), or a
// record that does not read completely.
enum class Scan { Record, End, Broken };

// The exclusive right to rewrite data files in the working directory, held
// for the length of a delete, a modify or an append.
class DirectoryLock {
public:
    DirectoryLock();
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int fd_ = -1;
};

// The scratch copy of a rewrite. The data file is only ever replaced whole,
// by renaming the finished scratch file over it.
class Rewrite {
public:
    explicit Rewrite(const char* fileName);
    ~Rewrite();
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    bool ready() const { return tempo_.is_open(); }
    std::ostream& out() { return tempo_; }
    // Closes, syncs and renames "tempo.txt" over the data file. False when
    // any step failed; the data file is then as it was.
    bool commit();

private:
    const char* fileName_;
    std::ofstream tempo_;
    bool committed_ = false;
};

// A data file read in large blocks. It keeps the text of the record being
// read, so a rewrite can compare a record with its line and copy a line that
// needs no change as it stands.
class RecordSource : public std::streambuf {
public:
    explicit RecordSource(const char* fileName);
    // Skips blanks, tabs and line ends to the start of the next record;
    // false at the end of the file.
    bool toRecord();
    // The record's text from its start to the read position.
    std::string_view recordText() const;
    // The record's line from its start to the next line end, included,
    // without reading it; empty when no line end follows.
    std::string_view recordLine();
    // Reads `count` characters that recordLine() has shown.
    void skip(std::size_t count);
    void close() { file_.close(); }

protected:
    int_type underflow() override;

private:
    // Keeps the record's text and reads a block after it; false at the end.
    bool refill();

    std::filebuf file_;
    std::vector<char> buffer_;
    std::size_t start_ = 0; // where the record begins in buffer_
};

// A record line written into memory.
class LineText : public std::streambuf {
public:
    LineText();
    std::string_view text() const { return {pbase(), static_cast<std::size_t>(pptr() - pbase())}; }
    void clear() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

protected:
    int_type overflow(int_type ch) override;

private:
    std::string buffer_;
};

// True when `line` begins with the field `key`.
bool beginsWithKey(std::string_view line, const std::string& key);

// Error texts of a rewrite that could not be made.
void reportBrokenFile(const char* fileName);
void reportFailedRewrite(const char* fileName);
// The not-found text and its wait.
void reportNotFound(const char* before, const std::string& key, const char* after);
// Writes a line end if the file's last line has none.
bool endLastLine(const char* fileName);
// True when the data file exists but cannot be read.
bool unreadable(const char* fileName);
// The size and time of the last change of a file (none: 0 and 0).
struct FileStamp {
    std::uintmax_t size = 0;
    long long changed = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const char* fileName);

template <class Key>
Scan nextRecord(const RecordFile<Key>& file, std::istream& in)
{
    if (!in) {
        return Scan::End;
    }
    in >> std::ws;
    if (in.eof()) {
        return Scan::End;
    }
    return file.readRecord(in) ? Scan::Record : Scan::Broken;
}

template <class Key>
std::string keyText(const Key& key)
{
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

// Reads every record of the data file. True when all read completely; then
// `copies` tells for each record whether its line is exactly what
// writeRecord makes of it, key first, so a rewrite may copy it as it stands.
template <class Key>
bool readsCompletely(const RecordFile<Key>& file, std::vector<bool>& copies)
{
    copies.clear();
    if (unreadable(file.fileName)) {
        return false;
    }
    RecordSource source(file.fileName);
    std::istream in(&source);
    LineText line;
    std::ostream out(&line);
    while (source.toRecord()) {
        if (!file.readRecord(in)) {
            return false;
        }
        line.clear();
        file.writeRecord(out);
        const std::string_view read = source.recordText();
        const std::string_view written = line.text();
        copies.push_back(written.size() == read.size() + 1 && written.substr(0, read.size()) == read &&
                         written.back() == '\n' && source.sgetc() == '\n' &&
                         beginsWithKey(written, keyText(file.currentKey())));
    }
    return true;
}

template <class Key>
void notFound(const RecordFile<Key>& file, const Key& cod)
{
    reportNotFound(file.notFoundBefore, keyText(cod), file.notFoundAfter);
}

template <class Key>
void opening(const char* titles)
{
    clearScreen();
    setColours();
    std::cout << titles;
}

template <class Key>
void listRecords(const RecordFile<Key>& file)
{
    detail::running = Operation::List;
    opening<Key>(file.listOpening);
    std::ifstream in(file.fileName);
    if (!in.is_open()) {
        in.open(file.fileName);
    }
    std::cout << file.listHeader;
    while (nextRecord(file, in) == Scan::Record) {
        file.listRow();
        std::cerr << std::endl;
        waitMs(400);
    }
    std::cout << file.listClosing;
    in.close();
    std::cout << std::endl;
}

// Reads records until one has the key; shows it. True when found.
template <class Key>
bool findAndShow(const RecordFile<Key>& file, const Key& cod, const char* beforeBlock)
{
    RecordSource source(file.fileName);
    std::istream in(&source);
    while (source.toRecord() && file.readRecord(in)) {
        if (file.currentKey() == cod) {
            std::cout << beforeBlock;
            file.showBlock();
            return true;
        }
    }
    return false;
}

template <class Key>
void searchRecord(const RecordFile<Key>& file)
{
    detail::running = Operation::Search;
    opening<Key>(file.searchOpening);
    const Key cod = file.readKey(Operation::Search);
    if (!findAndShow(file, cod, "")) {
        notFound(file, cod);
    }
}

template <class Key>
void addRecord(const RecordFile<Key>& file)
{
    detail::running = Operation::Add;
    opening<Key>(file.addOpening);
    const Key cod = file.readKey(Operation::Add);
    if (findAndShow(file, cod, file.duplicateText)) {
        return;
    }
    notFound(file, cod);
    file.askNewRecord(cod);
    DirectoryLock lock;
    const bool ended = endLastLine(file.fileName);
    std::ofstream out(file.fileName, std::ios::app);
    if (ended && out.is_open()) {
        file.writeRecord(out);
        out.close();
    }
    if (!ended || !out) {
        reportFailedRewrite(file.fileName);
    }
}

// Delete and modify: every record is read; `change` decides for each one
// with the key whether and how it stays. The data file is replaced only when
// the whole file was read and the scratch copy was written. A record that
// the first reading found written as writeRecord writes it is copied as it
// stands unless its key is `cod`, which gives the same line.
template <class Key, class Change>
void rewriteRecords(const RecordFile<Key>& file, Operation operation, const char* titles, Change change)
{
    detail::running = operation;
    opening<Key>(titles);
    DirectoryLock lock;
    std::vector<bool> copies;
    if (!readsCompletely(file, copies)) {
        reportBrokenFile(file.fileName);
        return;
    }
    const FileStamp stamp = fileStamp(file.fileName);
    Rewrite rewrite(file.fileName);
    if (!rewrite.ready()) {
        reportFailedRewrite(file.fileName);
        return;
    }
    const Key cod = file.readKey(operation);
    if (fileStamp(file.fileName) != stamp) {
        copies.clear(); // changed while the key was asked: every record is read again
    }
    const std::string codText = keyText(cod);
    RecordSource source(file.fileName);
    std::istream in(&source);
    bool found = false;
    bool broken = false;
    for (std::size_t index = 0; source.toRecord(); ++index) {
        if (index < copies.size() && copies[index]) {
            const std::string_view line = source.recordLine();
            if (!beginsWithKey(line, codText)) {
                rewrite.out().write(line.data(), static_cast<std::streamsize>(line.size()));
                source.skip(line.size());
                continue;
            }
        }
        if (!file.readRecord(in)) {
            broken = true;
            break;
        }
        if (file.currentKey() == cod) {
            found = true;
            if (!change()) {
                continue;
            }
        }
        file.writeRecord(rewrite.out());
    }
    if (!found) {
        notFound(file, cod);
    }
    source.close();
    if (broken || !rewrite.commit()) {
        reportFailedRewrite(file.fileName);
    }
}

template <class Key>
void deleteRecord(const RecordFile<Key>& file)
{
    rewriteRecords(file, Operation::Delete, file.deleteOpening, [&file] {
        file.showBlock();
        std::cout << deletedText;
        return false;
    });
}

template <class Key>
void modifyRecord(const RecordFile<Key>& file)
{
    rewriteRecords(file, Operation::Modify, file.modifyOpening, [&file] {
        file.showBlock();
        file.askChanges();
        return true;
    });
}

// The key prompts of the four keyed operations.
struct KeyPrompts {
    const char* search;
    const char* modify;
    const char* remove;
    const char* add;
};

inline const char* keyPrompt(const KeyPrompts& prompts, Operation operation)
{
    switch (operation) {
    case Operation::Search: return prompts.search;
    case Operation::Modify: return prompts.modify;
    case Operation::Delete: return prompts.remove;
    default: return prompts.add;
    }
}

// A word key: its prompt, then one word, untested.
inline std::string readWordKey(const KeyPrompts& prompts, Operation operation)
{
    std::cout << keyPrompt(prompts, operation);
    return readWord();
}

// One field line of a show block, then its wait (0: none).
template <class T>
void showField(const char* label, const T& value, unsigned wait = 200)
{
    std::cout << label << value;
    if (wait > 0) {
        waitMs(wait);
    }
}

// Answers of modify.

// A word: "f" or "F" keeps `current`.
std::string keptWord(const char* prompt, const std::string& current);

// A number asked again while it breaks `rule` (which 0 passes); then a 0
// takes `current`, untested.
template <class T, class Rule>
T keptAfterTest(const char* prompt, Rule rule, const char* error, T current)
{
    const T value = readValidated<T>(prompt, rule, error, 0);
    return value == 0 ? current : value;
}

// A number whose first answer 0 takes `current` at once, untested. Any other
// answer is tested; a 0 read after the error text stands for `current` and is
// tested like a typed value. With `keepBroken`, a `current` that breaks the
// rule is kept untested by that 0 instead (no answer could leave the loop).
template <class Rule>
int keptFirstZero(const char* prompt, Rule rule, const char* error, int current, bool keepBroken)
{
    std::cout << prompt;
    int value = 0;
    bool read = readNumber(value);
    if (read && value == 0) {
        return current;
    }
    while (!read || !rule(value)) {
        std::cout << error;
        read = readNumber(value);
        if (read && value == 0) {
            if (keepBroken && !rule(current)) {
                return current;
            }
            value = current;
        }
    }
    return value;
}

// A share limited to 0..room, where room is what the total and the shares
// settled before it leave (wide, so kept values cannot overflow it).
int keptShare(const char* prompt, const char* error, int current, long long room);

// True when a wide result fits a stored 32-bit field.
inline bool fitsInt(long long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

// The five operations of a manager, by option number.
struct Operations {
    void (*list)();
    void (*search)();
    void (*modify)();
    void (*remove)();
    void (*add)();
};

// The processing cycle of a menu manager; returns the exit status.
template <class Key>
int runManager(const RecordFile<Key>& file, const Operations& operations)
{
    selectLocale();
    std::string seguir = "S";
    while (keepGoing(seguir)) {
        clearScreen();
        setColours();
        int opc = 0;
        std::cout << file.menu;
        readNumber(opc);
        switch (opc) {
        case 1: operations.list(); break;
        case 2: operations.search(); break;
        case 3: operations.modify(); break;
        case 4: operations.remove(); break;
        case 5: operations.add(); break;
        case 6:
            std::cout << farewell;
            waitMs(200);
            return 0;
        default: std::cout << invalidOption; break;
        }
        askRepeat(repeatQuestion, 0, 200, seguir);
    }
    std::cout << "\n\t";
    pauseForKey();
    return 0;
}

} // namespace record_frame
