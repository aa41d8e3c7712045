// A data file in the working directory, kept safe while it is read and
// written: read in blocks, stamped, rewritten only whole through the
// scratch file "tempo.txt", and written only under the directory's lock.
// It knows nothing of records: it moves bytes.
//
// What is atomic: the replacement of the data file. A Replacement writes
// the new text into "tempo.txt", puts it on disk and renames it over the
// data file in one step; after any failure (and after a signal that ends
// the program) the data file holds its old bytes, and "tempo.txt" is gone.
// Only SIGKILL or a power cut may leave a "tempo.txt"; the next
// replacement removes it.
//
// What is locked: every change of a data file in the directory, by every
// program that uses this module. The lock is held only while a change is
// made, never during a question; reading takes no lock (on Windows, where a
// file that is open cannot be replaced, the file is read whole under the
// lock and closed at once).
#pragma once

#include <cstdint>
#include <streambuf>
#include <string_view>
#include <vector>

namespace data_file {

// The identity and state of a data file: a file that another program
// rewrote or appended to since has another stamp.
struct Stamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    long long changed = 0;       // last change of the data, ns
    long long statusChanged = 0; // last change of the file's status, ns
    bool operator==(const Stamp&) const = default;
};

// The exclusive right to change data files in the working directory, for
// the object's life. Another process (or another lock of this one) that
// asks for it waits until it is released; a process that ends releases it.
class DirectoryLock {
public:
    DirectoryLock();
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    std::intptr_t handle_ = -1;
};

// A data file read from its start in blocks. A file that does not exist
// reads as empty. A file that exists but cannot be opened, is not a regular
// file, or cannot be read to its end, ends where reading failed, and
// failed() tells so: such a file is never taken as shorter than it is.
class Reader {
public:
    Reader() = default;
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Opens `fileName` and takes its stamp. False when it exists and cannot
    // be read (failed() is then true); a missing file opens as empty.
    bool open(const char* fileName);
    // Reads up to `size` bytes into `into`: how many, 0 at the end or after
    // a failure.
    std::size_t read(char* into, std::size_t size);
    void close();
    bool failed() const { return failed_; }
    const Stamp& stamp() const { return stamp_; }

private:
    std::intptr_t handle_ = -1;
    bool failed_ = false;
    Stamp stamp_;
    std::vector<char> whole_; // a file read ahead whole, where it is
    std::size_t wholeAt_ = 0;
};

// The buffered writing of a replacement's scratch file.
class ScratchBuffer : public std::streambuf {
public:
    ScratchBuffer();
    // Opens the scratch file new and empty; false when it cannot be made.
    bool open();
    // Writes out what is buffered and closes the file; false when any
    // write failed.
    bool close();
    bool isOpen() const { return handle_ != -1; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    bool writeOut();
    std::intptr_t handle_ = -1;
    bool failed_ = false;
    std::vector<char> buffer_;
};

// The replacement of the data file `fileName` by a new text, made under the
// lock (the caller holds a DirectoryLock for the object's life). The text is
// written through out() into "tempo.txt", which is made new; commit() puts
// it in the data file's place. A replacement not committed removes its
// scratch file and leaves the data file as it was, also when a signal ends
// the program while it exists.
class Replacement {
public:
    explicit Replacement(const char* fileName);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // False when "tempo.txt" could not be made.
    bool ready() const { return scratch_.isOpen(); }
    std::streambuf* out() { return &scratch_; }
    // Writes out the scratch file, puts it on disk and renames it over the
    // data file. False when any step failed; the data file is then as it
    // was and "tempo.txt" is gone.
    bool commit();

private:
    const char* fileName_;
    ScratchBuffer scratch_;
    bool committed_ = false;
};

// False when "tempo.txt" cannot be made in the working directory (the name
// is taken by something else than a file, or the directory is read-only).
bool scratchUsable();

// Writes a line end if the file's last line has none. False when the file
// cannot take an append (not a regular file, or the write failed); a
// missing file needs none.
bool endLastLine(const char* fileName);

} // namespace data_file
