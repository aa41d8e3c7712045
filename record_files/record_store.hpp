// A record file manager's data file as records: the scans for a key, the
// listing, the append of add, and the rewrite of delete and modify through
// "tempo.txt". The store reaches the manager's record only through a
// Records, and takes every key as text.
#pragma once

#include "data_file.hpp"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace record_frame {

// A manager's record as the store reaches it. The record itself is the
// manager's current-record buffer: every record read goes into it.
struct Records {
    const char* fileName;
    bool (*read)(std::istream&);      // one record into the buffer; false when incomplete
    void (*write)(std::ostream&);     // the buffer as one record line
    std::function<std::string()> key; // the buffer's key: an integer in plain decimal, a word as it is
};

// How a scan ended: a record read, a clean end of file (or no file), or a
// record that does not read completely.
enum class Scan { Record, End, Broken };

// Reads the next record of `in`, after blanks and line ends, into the buffer.
Scan nextRecord(const Records& records, std::istream& in);

// Prints `header`, then for each record a row on standard error (`row()`
// and a line end) and a wait of 400 ms, until the file ends or a record
// does not read completely; then `closing`.
void listFile(const Records& records, const char* header, void (*row)(), const char* closing);

// How a search for a key ended: its first record found (it is then in the
// buffer), the file read to its end without it, or a record that does not
// read completely (or a read error) before it, where reading ends.
enum class Search { Found, Missing, Broken };

// Looks for the first record with `key`. `read` is told which file was read.
Search findKey(const Records& records, const std::string& key, data_file::Stamp& read);
Search findKey(const Records& records, const std::string& key);

// How a change of the data file ended. Broken: a record did not read
// completely or the file could not be read. Outdated: what the questions
// were answered on is no longer in the file (another program changed the
// records with the key, or added the key of an add). Overtaken: another
// program changed the file during every copy. Failed: it could not be
// written. In all but Done and Left the file is as it was. Left: an append
// failed and its undo failed too, so the file keeps what was written of
// the line.
enum class Saved { Done, Broken, Outdated, Overtaken, Failed, Left };

// Add: appends the buffer's record as one line, under the lock. When the
// file is no longer the one `checked` (where `key` was not found), the key
// is looked for again: a key that another program added meanwhile is
// refused, and so is a file that no longer reads completely.
Saved appendRecord(const Records& records, const std::string& key, const data_file::Stamp& checked);

// The rewrite of delete and modify, in three steps. The whole file is read
// and checked first; then the records with the key are answered on the
// file as it is read then, with no lock held and no scratch file; then, for
// the length of the copy only, the lock is taken and the file replaced.
class Rewrite {
public:
    explicit Rewrite(Records records);

    // Reads every record; false when one does not read completely or the
    // file cannot be read.
    bool readsCompletely();
    // Every record with `key` is read into the buffer and goes to `change`,
    // which shows it, asks what it asks and tells whether the record stays,
    // as the buffer then holds it.
    void answer(const std::string& key, const std::function<bool()>& change);
    std::size_t answered() const { return answers_.size(); }
    // Reads the answered record `index` into the buffer again, from its text
    // as it was read.
    void readAnswered(std::size_t index) const;
    // Copies the file as it stands into "tempo.txt" with the answers put in
    // place of the records with the key, and puts the copy in its place.
    // When the file changed since the questions, the answers are applied
    // only if the records with the key are the very ones answered, in the
    // same order. A change by another program during the copy is taken in
    // by copying again, three copies at most.
    Saved replace();

private:
    // One record with the key: its text as read, its line as the dialogue
    // read it and, when it stays, its line after the change.
    struct Answer {
        std::string read;
        std::string before;
        bool stays = false;
        std::string after;
    };

    // One copy under the lock.
    Saved copyOnce();

    Records records_;
    std::string key_;
    // For each record of the file that was checked: its line is exactly
    // the line `write` makes of it, key first, as it reaches the disk (its
    // "\n" as "\r\n" too where the data file writes it so), so that a copy
    // may take it as it stands. Dropped once the file is another.
    std::vector<bool> lineAsWritten_;
    data_file::Stamp checked_; // the file readsCompletely() read
    data_file::Stamp asked_;   // the file the answers were given on
    bool answeredWhole_ = false;
    std::vector<Answer> answers_;
};

} // namespace record_frame
