#include "record_store.hpp"

#include "file_listing.hpp"
#include "record_buffers.hpp"
#include "record_numbers.hpp"

#include <iostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace record_frame {

namespace {

// Another program's change during the copy is taken in by copying again.
constexpr int copyTries = 3;

// True when `line` begins with the field `key`.
bool beginsWithKey(std::string_view line, const std::string& key)
{
    return line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
           (line[key.size()] == ' ' || line[key.size()] == '\n');
}

// Reads the record that `source` is at into the buffer; false when it does
// not read completely or the file could not be read. The stream may have
// met the end of a file that another program has added to since.
bool readRecord(const Records& records, const RecordSource& source, std::istream& in)
{
    in.clear();
    return records.read(in) && !source.failed();
}

// The buffer's record as one record line.
std::string lineOf(const Records& records)
{
    LineText line;
    FileOutput out(&line);
    records.write(out);
    return std::string(line.text());
}

// Walks every record of `source`. A record that `lineAsWritten` marks, and
// whose line does not begin with `key`, goes to `copy` as its line, unread;
// every other record is read into the buffer and goes to `visit`, which
// may stop the walk by returning false. False when the walk stopped, a
// record did not read completely or the file could not be read.
template <class Copy, class Visit>
bool walkRecords(const Records& records, RecordSource& source, const std::vector<bool>& lineAsWritten,
                 const std::string& key, Copy copy, Visit visit)
{
    FileInput in(&source);
    for (std::size_t index = 0; source.toRecord(); ++index) {
        if (index < lineAsWritten.size() && lineAsWritten[index]) {
            const std::string_view line = source.recordLine();
            if (!line.empty() && !beginsWithKey(line, key)) {
                copy(line);
                source.skip(line.size());
                continue;
            }
        }
        if (!readRecord(records, source, in) || !visit()) {
            return false;
        }
    }
    return !source.failed();
}

} // namespace

Scan nextRecord(const Records& records, std::istream& in)
{
    if (!in) {
        return Scan::End;
    }
    in >> std::ws;
    if (in.eof()) {
        return Scan::End;
    }
    return records.read(in) ? Scan::Record : Scan::Broken;
}

void listFile(const Records& records, const char* header, void (*row)(), const char* closing)
{
    RecordSource source(records.fileName);
    FileInput in(&source);
    file_listing::listRecords(
        in, header,
        [&records, &source](std::istream& from) {
            return nextRecord(records, from) == Scan::Record && !source.failed();
        },
        [row] {
            row();
            std::cerr << std::endl;
        },
        400, closing);
}

Search findKey(const Records& records, const std::string& key, data_file::Stamp& read)
{
    RecordSource source(records.fileName);
    read = source.stamp();
    FileInput in(&source);
    while (source.toRecord()) {
        if (!readRecord(records, source, in)) {
            return Search::Broken;
        }
        if (records.key() == key) {
            return Search::Found;
        }
    }
    return source.failed() ? Search::Broken : Search::Missing;
}

Search findKey(const Records& records, const std::string& key)
{
    data_file::Stamp read;
    return findKey(records, key, read);
}

Saved appendRecord(const Records& records, const std::string& key, const data_file::Stamp& checked)
{
    // Made first: a search for the key again reads over the buffer.
    const std::string line = lineOf(records);
    const data_file::DirectoryLock lock(records.fileName);
    if (lock.held() && data_file::stampOf(records.fileName) != checked) {
        switch (findKey(records, key)) {
        case Search::Found: return Saved::Outdated;
        case Search::Broken: return Saved::Broken;
        case Search::Missing: break;
        }
    }
    switch (data_file::append(lock, records.fileName, line)) {
    case data_file::Outcome::Done: return Saved::Done;
    case data_file::Outcome::Left: return Saved::Left;
    default: return Saved::Failed;
    }
}

Rewrite::Rewrite(Records records) : records_(std::move(records)) {}

bool Rewrite::readsCompletely()
{
    lineAsWritten_.clear();
    RecordSource source(records_.fileName);
    checked_ = source.stamp();
    FileInput in(&source);
    LineText line;
    FileOutput out(&line);
    const bool crLf = data_file::crLfLineEnds();
    while (source.toRecord()) {
        if (!readRecord(records_, source, in)) {
            return false;
        }
        line.clear();
        records_.write(out);
        const std::string_view read = source.recordText();
        const std::string_view written = line.text();
        // A "\r\n" is copied as it stands where "\n" reaches the disk as "\r\n".
        lineAsWritten_.push_back(written.size() == read.size() + 1 && written.substr(0, read.size()) == read &&
                                 written.back() == '\n' && source.lineEndFollows(crLf) &&
                                 beginsWithKey(written, records_.key()));
    }
    return !source.failed();
}

void Rewrite::answer(const std::string& key, const std::function<bool()>& change)
{
    key_ = key;
    RecordSource source(records_.fileName);
    asked_ = source.stamp();
    if (asked_ != checked_) {
        lineAsWritten_.clear();
    }
    answeredWhole_ = walkRecords(
        records_, source, lineAsWritten_, key_, [](std::string_view) {},
        [&] {
            if (records_.key() == key_) {
                Answer answer;
                answer.read = source.recordText();
                answer.before = lineOf(records_);
                answer.stays = change();
                if (answer.stays) {
                    answer.after = lineOf(records_);
                }
                answers_.push_back(std::move(answer));
            }
            return true;
        });
}

void Rewrite::readAnswered(std::size_t index) const
{
    std::stringbuf text(answers_[index].read);
    FileInput in(&text);
    records_.read(in);
}

Saved Rewrite::replace()
{
    Saved saved = answeredWhole_ ? copyOnce() : Saved::Broken;
    for (int tries = 1; saved == Saved::Overtaken && tries < copyTries; ++tries) {
        saved = copyOnce();
    }
    return saved;
}

Saved Rewrite::copyOnce()
{
    const data_file::DirectoryLock lock;
    data_file::Replacement replacement(lock, records_.fileName);
    FileOutput out(replacement.out());
    if (!replacement.ready()) {
        return Saved::Failed;
    }
    RecordSource source(records_.fileName);
    if (source.stamp() != asked_) {
        lineAsWritten_.clear();
    }
    std::size_t next = 0;
    bool outdated = false;
    const bool whole = walkRecords(
        records_, source, lineAsWritten_, key_,
        [&out](std::string_view line) { out.write(line.data(), static_cast<std::streamsize>(line.size())); },
        [&] {
            if (records_.key() != key_) {
                records_.write(out);
                return true;
            }
            if (next == answers_.size() || lineOf(records_) != answers_[next].before) {
                outdated = true;
                return false;
            }
            if (answers_[next].stays) {
                out << answers_[next].after;
            }
            ++next;
            return true;
        });
    source.close();
    if (outdated || (whole && next != answers_.size())) {
        return Saved::Outdated;
    }
    if (!whole) {
        return Saved::Broken;
    }
    if (!out) {
        return Saved::Failed;
    }
    switch (replacement.commit(source.stamp())) {
    case data_file::Outcome::Done: return Saved::Done;
    case data_file::Outcome::Overtaken: return Saved::Overtaken;
    default: return Saved::Failed;
    }
}

} // namespace record_frame
