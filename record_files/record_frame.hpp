// The frame of the menu-driven record file managers: the menu and its
// dispatch, the scans for a key, the listing, and the rewrite of the data
// file through "tempo.txt". Each manager gives its record and literals in a
// RecordFile description; the frame does the rest.
#pragma once

#include "console.hpp"
#include "data_file.hpp"
#include "file_listing.hpp"

#include <climits>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace record_frame {

enum class Operation { List, Search, Modify, Delete, Add };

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
    void (*showBlock)(Operation);     // the block of the running operation (some differ in search)
    void (*listRow)();                // the buffer as one row on standard error
    void (*askNewRecord)(const Key&); // add: asks the fields after the key; fills the buffer with all
    void (*askChanges)();             // modify: asks the new values into the buffer
};

// The texts shared by the six managers.
inline constexpr const char* invalidOption = "\n\tOpción no válida";
inline constexpr const char* farewell = "\n\tProceso terminado, hasta pronto";
inline constexpr const char* deletedText = "\n\tEl registro se eliminó correctamente";

// The name of the data file without ".txt", as the texts use it.
std::string shortName(const char* fileName);

// How a scan ended: a record read, a clean end of file (or no file), or a
// record that does not read completely.
enum class Scan { Record, End, Broken };

using data_file::Stamp;

// A data file read as a stream of records. It keeps the text of the record
// being read, so a rewrite can compare a record with its line and copy a
// line that needs no change as it stands. A file that does not exist reads
// as empty; a file that cannot be opened or read (a directory in its place,
// a read error) ends where reading failed, and failed() tells so.
class RecordSource : public std::streambuf {
public:
    explicit RecordSource(const char* fileName);
    ~RecordSource() override;
    RecordSource(const RecordSource&) = delete;
    RecordSource& operator=(const RecordSource&) = delete;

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
    bool failed() const { return file_.failed(); }
    const Stamp& stamp() const { return file_.stamp(); }

protected:
    int_type underflow() override;

private:
    // Keeps the record's text and reads a block after it; false at the end.
    bool refill();

    data_file::Reader file_;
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

// Error texts of a rewrite or an append that could not be made.
void reportBrokenFile(const char* fileName);
void reportFailedRewrite(const char* fileName);
void reportChangedFile(const char* fileName);
// An append that failed and could not be undone.
void reportLeftAppend(const char* fileName);
// The not-found text and its wait.
void reportNotFound(const char* before, const std::string& key, const char* after);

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

// The buffer's record as one record line.
template <class Key>
std::string recordLineOf(const RecordFile<Key>& file)
{
    LineText line;
    std::ostream out(&line);
    file.writeRecord(out);
    return std::string(line.text());
}

// Reads every record of the data file. True when all read completely; then
// `copies` tells for each record whether its line is exactly what
// writeRecord makes of it, key first, so a rewrite may copy it as it stands,
// and `stamp` is the file that was read.
template <class Key>
bool readsCompletely(const RecordFile<Key>& file, std::vector<bool>& copies, Stamp& stamp)
{
    copies.clear();
    RecordSource source(file.fileName);
    stamp = source.stamp();
    std::istream in(&source);
    LineText line;
    std::ostream out(&line);
    while (source.toRecord()) {
        if (!file.readRecord(in) || source.failed()) {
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
    return !source.failed();
}

// Walks every record of `source`. A record that `copies` marks as written
// the way writeRecord writes it, and whose line does not begin with
// `codText`, goes to `copy` as its line, unread; every other record is read
// into the buffer and goes to `visit`, which may stop the walk by returning
// false. False when the walk stopped, a record did not read completely or
// the file could not be read.
template <class Key, class Copy, class Visit>
bool walkRecords(const RecordFile<Key>& file, RecordSource& source, const std::vector<bool>& copies,
                 const std::string& codText, Copy copy, Visit visit)
{
    std::istream in(&source);
    for (std::size_t index = 0; source.toRecord(); ++index) {
        if (index < copies.size() && copies[index]) {
            const std::string_view line = source.recordLine();
            if (!line.empty() && !beginsWithKey(line, codText)) {
                copy(line);
                source.skip(line.size());
                continue;
            }
        }
        if (!file.readRecord(in) || source.failed() || !visit()) {
            return false;
        }
    }
    return !source.failed();
}

template <class Key>
void notFound(const RecordFile<Key>& file, const Key& cod)
{
    reportNotFound(file.notFoundBefore, keyText(cod), file.notFoundAfter);
}

inline void opening(const char* titles)
{
    clearScreen();
    setColours();
    std::cout << titles;
}

template <class Key>
void listRecords(const RecordFile<Key>& file)
{
    opening(file.listOpening);
    RecordSource source(file.fileName);
    std::istream in(&source);
    file_listing::listRecords(
        in, file.listHeader,
        [&file, &source](std::istream& from) { return nextRecord(file, from) == Scan::Record && !source.failed(); },
        [&file] {
            file.listRow();
            std::cerr << std::endl;
        },
        400, file.listClosing);
    source.close();
    std::cout << std::endl;
}

// Reads records of `source` until one has the key, which is then in the
// buffer. False at the end, at a record that does not read completely
// (one cut by a read error too).
template <class Key>
bool findKey(const RecordFile<Key>& file, RecordSource& source, const Key& cod)
{
    std::istream in(&source);
    while (source.toRecord() && file.readRecord(in) && !source.failed()) {
        if (file.currentKey() == cod) {
            return true;
        }
    }
    return false;
}

template <class Key>
void searchRecord(const RecordFile<Key>& file)
{
    opening(file.searchOpening);
    const Key cod = file.readKey(Operation::Search);
    RecordSource source(file.fileName);
    if (findKey(file, source, cod)) {
        file.showBlock(Operation::Search);
    } else {
        notFound(file, cod);
    }
}

// True when the data file as it is now holds the key.
template <class Key>
bool holdsKey(const RecordFile<Key>& file, const Key& cod)
{
    RecordSource source(file.fileName);
    return findKey(file, source, cod);
}

// A data file that cannot take the record is told before any question. The
// key is looked for again under the lock when the file changed while the
// fields were asked: a key that another program added meanwhile is refused.
template <class Key>
void addRecord(const RecordFile<Key>& file)
{
    opening(file.addOpening);
    if (!data_file::appendable(file.fileName)) {
        reportFailedRewrite(file.fileName);
        return;
    }
    const Key cod = file.readKey(Operation::Add);
    Stamp checked;
    {
        RecordSource source(file.fileName);
        checked = source.stamp();
        if (findKey(file, source, cod)) {
            std::cout << file.duplicateText;
            file.showBlock(Operation::Add);
            return;
        }
    }
    notFound(file, cod);
    file.askNewRecord(cod);
    const std::string line = recordLineOf(file);
    const data_file::DirectoryLock lock(file.fileName);
    if (lock.held() && data_file::stampOf(file.fileName) != checked && holdsKey(file, cod)) {
        reportChangedFile(file.fileName);
    } else if (const data_file::Outcome appended = data_file::append(lock, file.fileName, line);
               appended != data_file::Outcome::Done) {
        appended == data_file::Outcome::Left ? reportLeftAppend(file.fileName) : reportFailedRewrite(file.fileName);
    }
}

// One record with the key of a delete or a modify: its text as read, its
// line as the dialogue read it and, when it stays, its line after the change.
struct Answer {
    std::string read;
    std::string before;
    bool stays = false;
    std::string after;
};

// The dialogue of delete and modify, on the file as it is read now, with no
// lock held and no scratch file: every record with the key goes to
// `change`, which shows it, asks what it asks and tells whether the record
// stays. `copies` is dropped when the file is not the one `read` describes.
// False when a record did not read completely or the file could not be read.
template <class Key, class Change>
bool answerRecords(const RecordFile<Key>& file, const Key& cod, std::vector<bool>& copies, const Stamp& read,
                   Stamp& asked, Change change, std::vector<Answer>& answers)
{
    RecordSource source(file.fileName);
    asked = source.stamp();
    if (asked != read) {
        copies.clear();
    }
    return walkRecords(
        file, source, copies, keyText(cod), [](std::string_view) {},
        [&] {
            if (file.currentKey() == cod) {
                Answer answer;
                answer.read = source.recordText();
                answer.before = recordLineOf(file);
                answer.stays = change();
                if (answer.stays) {
                    answer.after = recordLineOf(file);
                }
                answers.push_back(std::move(answer));
            }
            return true;
        });
}

// Delete, once the rewrite has ended: each removed record's block, followed
// by its success line when the file was replaced.
template <class Key>
void showRemoved(const RecordFile<Key>& file, const std::vector<Answer>& answers, bool replaced)
{
    for (const Answer& answer : answers) {
        std::istringstream in(answer.read);
        file.readRecord(in);
        file.showBlock(Operation::Delete);
        if (replaced) {
            std::cout << deletedText;
        }
    }
}

// How the rewrite of delete and modify ended; Overtaken: another program
// changed the file while it was copied.
enum class Replaced { Done, Broken, Changed, Overtaken, Failed };

// Under the lock: the data file as it now stands is copied into
// "tempo.txt" with the answers put in place of the records with the key,
// and the copy replaces it. When the file changed since the dialogue read
// it, the answers are still applied if the records with the key are the
// very ones answered, in the same order; otherwise nothing is changed.
template <class Key>
Replaced replaceRecords(const RecordFile<Key>& file, const Key& cod, std::vector<bool>& copies, const Stamp& asked,
                        const std::vector<Answer>& answers)
{
    const data_file::DirectoryLock lock;
    data_file::Replacement rewrite(lock, file.fileName);
    std::ostream out(rewrite.out());
    if (!rewrite.ready()) {
        return Replaced::Failed;
    }
    RecordSource source(file.fileName);
    if (source.stamp() != asked) {
        copies.clear();
    }
    std::size_t next = 0;
    bool changed = false;
    const bool whole = walkRecords(
        file, source, copies, keyText(cod),
        [&out](std::string_view line) { out.write(line.data(), static_cast<std::streamsize>(line.size())); },
        [&] {
            if (!(file.currentKey() == cod)) {
                file.writeRecord(out);
                return true;
            }
            if (next == answers.size() || recordLineOf(file) != answers[next].before) {
                changed = true;
                return false;
            }
            if (answers[next].stays) {
                out << answers[next].after;
            }
            ++next;
            return true;
        });
    source.close();
    if (changed || (whole && next != answers.size())) {
        return Replaced::Changed;
    }
    if (!whole) {
        return Replaced::Broken;
    }
    if (!out) {
        return Replaced::Failed;
    }
    switch (rewrite.commit(source.stamp())) {
    case data_file::Outcome::Done: return Replaced::Done;
    case data_file::Outcome::Changed: return Replaced::Overtaken;
    default: return Replaced::Failed;
    }
}

// Another program's change during the copy is taken in by copying again.
inline constexpr int copyTries = 3;

// Delete and modify: the whole file is read and checked first; the key is
// asked and every record with it answered on what was read; then, for the
// length of the rewrite only, the lock is taken and the file replaced.
// `ended` is told whether the file was replaced, before any error text.
template <class Key, class Change, class Ended>
void rewriteRecords(const RecordFile<Key>& file, Operation operation, const char* titles, Change change, Ended ended)
{
    opening(titles);
    std::vector<bool> copies;
    Stamp read;
    if (!readsCompletely(file, copies, read)) {
        reportBrokenFile(file.fileName);
        return;
    }
    if (!data_file::replaceable(file.fileName)) {
        reportFailedRewrite(file.fileName);
        return;
    }
    const Key cod = file.readKey(operation);
    Stamp asked;
    std::vector<Answer> answers;
    const bool whole = answerRecords(file, cod, copies, read, asked, change, answers);
    if (answers.empty()) {
        notFound(file, cod);
    }
    Replaced replaced = whole ? replaceRecords(file, cod, copies, asked, answers) : Replaced::Broken;
    for (int tries = 1; replaced == Replaced::Overtaken && tries < copyTries; ++tries) {
        replaced = replaceRecords(file, cod, copies, asked, answers);
    }
    ended(answers, replaced == Replaced::Done);
    switch (replaced) {
    case Replaced::Done: break;
    case Replaced::Broken: reportBrokenFile(file.fileName); break;
    case Replaced::Changed:
    case Replaced::Overtaken: reportChangedFile(file.fileName); break;
    case Replaced::Failed: reportFailedRewrite(file.fileName); break;
    }
}

template <class Key>
void deleteRecord(const RecordFile<Key>& file)
{
    rewriteRecords(
        file, Operation::Delete, file.deleteOpening, [] { return false; },
        [&file](const std::vector<Answer>& answers, bool replaced) { showRemoved(file, answers, replaced); });
}

template <class Key>
void modifyRecord(const RecordFile<Key>& file)
{
    rewriteRecords(
        file, Operation::Modify, file.modifyOpening,
        [&file] {
            file.showBlock(Operation::Modify);
            file.askChanges();
            return true;
        },
        [](const std::vector<Answer>&, bool) {});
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
    // Option 6 ends the cycle at once, without the repeat question or the pause.
    const bool answered = repeatCycle(file_listing::repeatQuestion, 0, 200, [&file, &operations] {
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
            return false;
        default: std::cout << invalidOption; break;
        }
        return true;
    });
    if (answered) {
        pauseAfterLineEnds(1);
    }
    return 0;
}

} // namespace record_frame
