// The frame of the menu-driven record file managers: the menu and its
// dispatch and the five operations. Each manager gives its record and
// literals in a RecordFile description; the record store (record_store.hpp)
// reads and changes the data file.
#pragma once

#include "console.hpp"
#include "cycle.hpp"
#include "data_file.hpp"
#include "file_listing.hpp"
#include "record_store.hpp"

#include <cstddef>
#include <functional>
#include <iostream>
#include <string>
#include <type_traits>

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

// Clears the window, sets the colours and prints an operation's titles.
void opening(const char* titles);
// The error texts of a change that was not made, the file left as it was.
void reportBrokenFile(const char* fileName);
void reportFailedRewrite(const char* fileName);
void report(Saved saved, const char* fileName); // nothing when Done
// The not-found text and its wait.
void reportNotFound(const char* before, const std::string& key, const char* after);

// A key as the store and the texts take it.
template <class Key>
std::string keyText(const Key& key)
{
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

// The manager's record as the store reaches it.
template <class Key>
Records recordsOf(const RecordFile<Key>& file)
{
    return {file.fileName, file.readRecord, file.writeRecord, [&file] { return keyText(file.currentKey()); }};
}

template <class Key>
void notFound(const RecordFile<Key>& file, const Key& cod)
{
    reportNotFound(file.notFoundBefore, keyText(cod), file.notFoundAfter);
}

template <class Key>
void listRecords(const RecordFile<Key>& file)
{
    opening(file.listOpening);
    listFile(recordsOf(file), file.listHeader, file.listRow, file.listClosing);
    std::cout << std::endl;
}

template <class Key>
void searchRecord(const RecordFile<Key>& file)
{
    opening(file.searchOpening);
    const Key cod = file.readKey(Operation::Search);
    if (findKey(recordsOf(file), keyText(cod)) == Search::Found) {
        file.showBlock(Operation::Search);
    } else {
        notFound(file, cod);
    }
}

// A data file that cannot take the record is told before any question, one
// that does not read completely before the key is found once it is typed; a
// key that another program added while the fields were asked is refused.
template <class Key>
void addRecord(const RecordFile<Key>& file)
{
    opening(file.addOpening);
    if (!data_file::appendable(file.fileName)) {
        reportFailedRewrite(file.fileName);
        return;
    }
    const Key cod = file.readKey(Operation::Add);
    const Records records = recordsOf(file);
    data_file::Stamp checked;
    const Search search = findKey(records, keyText(cod), checked);
    if (search == Search::Found) {
        std::cout << file.duplicateText;
        file.showBlock(Operation::Add);
        return;
    }
    if (search == Search::Broken) {
        reportBrokenFile(file.fileName);
        return;
    }
    notFound(file, cod);
    file.askNewRecord(cod);
    report(appendRecord(records, keyText(cod), checked), file.fileName);
}

// Delete and modify: a file that does not read completely, or cannot be
// replaced, is told before the key is asked. Every record with the key goes
// to `change` (which tells whether it stays); then the file is replaced,
// and `ended` is told whether it was, before any error text.
template <class Key, class Ended>
void changeRecords(const RecordFile<Key>& file, Operation operation, const char* titles,
                   const std::function<bool()>& change, Ended ended)
{
    opening(titles);
    Rewrite rewrite(recordsOf(file));
    if (!rewrite.readsCompletely()) {
        reportBrokenFile(file.fileName);
        return;
    }
    if (!data_file::replaceable(file.fileName)) {
        reportFailedRewrite(file.fileName);
        return;
    }
    const Key cod = file.readKey(operation);
    rewrite.answer(keyText(cod), change);
    if (rewrite.answered() == 0) {
        notFound(file, cod);
    }
    const Saved saved = rewrite.replace();
    ended(rewrite, saved == Saved::Done);
    report(saved, file.fileName);
}

// Each removed record's block once the rewrite has ended, followed by its
// success line when the file was replaced.
template <class Key>
void deleteRecord(const RecordFile<Key>& file)
{
    changeRecords(
        file, Operation::Delete, file.deleteOpening, [] { return false; },
        [&file](const Rewrite& rewrite, bool replaced) {
            for (std::size_t index = 0; index < rewrite.answered(); ++index) {
                rewrite.readAnswered(index);
                file.showBlock(Operation::Delete);
                if (replaced) {
                    std::cout << deletedText;
                }
            }
        });
}

template <class Key>
void modifyRecord(const RecordFile<Key>& file)
{
    changeRecords(
        file, Operation::Modify, file.modifyOpening,
        [&file] {
            file.showBlock(Operation::Modify);
            file.askChanges();
            return true;
        },
        [](const Rewrite&, bool) {});
}

// The key prompts of the four keyed operations.
struct KeyPrompts {
    const char* search;
    const char* modify;
    const char* remove;
    const char* add;
};

const char* keyPrompt(const KeyPrompts& prompts, Operation operation);

// A word key: its prompt, then one word, untested.
std::string readWordKey(const KeyPrompts& prompts, Operation operation);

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
    return runCycle(file_listing::repeatQuestion, {.closing = "\n\t"}, [&file, &operations] {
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
}

} // namespace record_frame
