// The two stream buffers of the record store: a data file read as a stream
// of records that keeps the text of the record being read, and a record line
// written into memory.
#pragma once

#include "data_file.hpp"

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace record_frame {

// A data file read as a stream of records. It keeps the text of the record
// being read, so a rewrite can compare a record with its line and copy a
// line that needs no change as it stands. A file that does not exist reads
// as empty; a file that cannot be opened or read (a directory in its place,
// a read error) ends where reading failed, and failed() tells so. A final
// end-of-file mark is not read.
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
    // True when a line end follows the read position: "\n", or "\r\n" when
    // `crLf`.
    bool lineEndFollows(bool crLf)
    {
        const int_type next = sgetc();
        return next == '\n' || (crLf && next == '\r' && crLfEndsRecord());
    }
    // Reads `count` characters that recordLine() has shown.
    void skip(std::size_t count);
    void close() { file_.close(); }
    bool failed() const { return file_.failed(); }
    const data_file::Stamp& stamp() const { return file_.stamp(); }

protected:
    int_type underflow() override;

private:
    // True when the record's line is the record and "\r\n".
    bool crLfEndsRecord();
    // Keeps the record's text and reads a block after it; false at the end.
    bool refill();
    // Reads up to a block into `at` (room for one byte more), a final
    // end-of-file mark left out: how many, 0 at the end.
    std::size_t readBlock(char* at);

    data_file::Reader file_;
    std::vector<char> buffer_;
    std::size_t start_ = 0; // where the record begins in buffer_
    bool markHeld_ = false; // the last block ended with an end-of-file mark, not given yet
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

} // namespace record_frame
