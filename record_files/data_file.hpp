// A data file in the working directory, kept safe while it is read and
// written: read in blocks, stamped, rewritten only whole through the
// scratch file "tempo.txt", and written only under the directory's lock.
// It knows nothing of records: it moves bytes.
//
// What is atomic: every change of the data file. A Replacement writes the
// new text into a new "tempo.txt", puts it on disk and renames it over the
// data file in one step, only if the data file is still the one the new
// text was made from; an append adds its whole line, on disk, or, undone,
// nothing. After any failure (a full disk, a file-size limit, a failed
// sync or rename, a signal that ends the program) the data file holds its
// old bytes and no "tempo.txt" is left; an append whose undo fails too
// says so (Outcome::Left). Only SIGKILL or a power cut may leave a
// "tempo.txt" (the next replacement removes it; on Windows, where the
// system removes it when the program ends, only a power cut) or, in an
// append, part of a line.
//
// What is locked: every change of a data file in the directory that holds
// it, by every program that uses this module (an add through a symbolic
// link locks the directory of the file it leads to). The lock is held only
// while a change is made or replaceable() and appendable() look (on
// Windows), never during a question; a change is never made without it
// (where it cannot be taken, the change is refused). Reading takes no lock
// (on Windows, where a file that is open cannot be replaced, the file is
// read whole under the lock and closed at once).
//
// A writer that takes no lock (a shell's >>, an editor): what it appends
// to the data file before a replacement's rename, or after it through a
// descriptor it opened before, until it closes it, is kept: the copy is
// made again, or the appended bytes are carried into the new file under
// the lock, or the replacement is refused. Lost with the old file are: what
// it appends through such a descriptor held open more than a second after
// the rename (or, where this program may take no lease on the file, as on
// another user's file, after the moment just after the rename), and any
// change other than an append made after the replacement's last look at
// the file.
//
// What is kept: a replaced data file keeps its permissions, its extended
// attributes that this program can read (its access ACL among them) and,
// where this program may set them, its owner and group; it gets nothing
// that the directory's default ACL would give a new file. "tempo.txt" is
// made with no access for anyone but this program and has all of that
// before its first byte is written. Only a regular file with one name,
// that this program may write and whose name it may replace, is replaced:
// a symbolic link, a file with other hard links, a read-only or
// append-only file, anything but a regular file, a file whose attributes
// cannot be given to a new one, a directory whose names cannot be removed
// (append-only, or sticky with the data file or a stale "tempo.txt" of
// another user) is refused before any question (replaceable()), and
// nothing is written.
#pragma once

#include <cstdint>
#include <memory>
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
    // Waits for the lock. held() is false when it cannot be taken (the
    // directory cannot be opened, as a directory that may be written and
    // entered but not read): then nothing may be changed.
    DirectoryLock();
    // The lock of the directory that holds the file `fileName` leads to:
    // for a symbolic link, the directory of its target (the working
    // directory when the link leads nowhere).
    explicit DirectoryLock(const char* fileName);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    bool held() const { return handle_ != -1; }

private:
    std::intptr_t handle_ = -1;
};

// The stamp of `fileName` as it is now; `exists` is false when there is
// none (or it is not a regular file).
Stamp stampOf(const char* fileName);

// A data file read from its start in blocks. A file that does not exist
// reads as empty. A file that exists but cannot be opened, is not a regular
// file, or cannot be read to its end, ends where reading failed, and
// failed() tells so: such a file is never taken as shorter than it is.
class Reader {
public:
    Reader();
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
    // What the platform's reader keeps beside the handle, if anything.
    struct PlatformState;

    std::intptr_t handle_ = -1;
    bool failed_ = false;
    Stamp stamp_;
    std::unique_ptr<PlatformState> platform_;
};

// A data file read as a stream through a Reader.
class ReadBuffer : public std::streambuf {
public:
    ReadBuffer();
    // See Reader::open.
    bool open(const char* fileName);
    void close() { file_.close(); }
    bool failed() const { return file_.failed(); }

protected:
    int_type underflow() override;

private:
    Reader file_;
    std::vector<char> buffer_;
};

// True when the scratch file and an append put each "\n" on disk as "\r\n"
// (where files take the platform's line ends: the Windows programs).
bool crLfLineEnds();

// The buffered writing of a replacement's scratch file.
class ScratchBuffer : public std::streambuf {
public:
    ScratchBuffer();
    // Removes any stale "tempo.txt" as a name (never opening it), makes it
    // new as a regular file open to this program only and gives it what is
    // kept of `fileName` (see above) before anything is written; `from` is
    // then the stamp of the file it was given that of. False when it cannot
    // be made or given all of it.
    bool open(const char* fileName, Stamp& from);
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

// How a replacement or an append ended. Left: an append failed and its
// undo failed too, so the file keeps what was written of the line.
enum class Outcome { Done, Overtaken, Failed, Left };

// The replacement of the data file `fileName` by a new text, made under
// `lock`, which the caller holds for the object's life. The text is written
// through out() into "tempo.txt", made new; commit() puts it in the data
// file's place. A replacement not committed removes its scratch file and
// leaves the data file as it was, also when a signal ends the program while
// it exists: every signal whose default action ends the program is caught
// for that (SIGXFSZ, a file-size limit, is ignored: the write fails).
class Replacement {
public:
    Replacement(const DirectoryLock& lock, const char* fileName);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // False when "tempo.txt" could not be made.
    bool ready() const { return scratch_.isOpen(); }
    std::streambuf* out() { return &scratch_; }
    // Writes out the scratch file, puts it on disk and, when the data file
    // still has the stamp `made` (the file the new text was made from, and
    // the one whose protection the scratch file has), renames it over the
    // data file; what another program appended to the old file meanwhile is
    // then carried into the new one. Overtaken when the stamp differs, Failed
    // when a step failed; then the data file is as it was and "tempo.txt" is
    // gone.
    Outcome commit(const Stamp& made);

private:
    const char* fileName_;
    ScratchBuffer scratch_;
    Stamp protectedFrom_;
    bool committed_ = false;
};

// True when `fileName` may be replaced here: the lock can be taken, a new
// "tempo.txt" can be made (its name is free or taken by a file or a link
// this program may remove) and given what is kept of the data file, the
// directory's names may be removed and replaced, and the data file is
// missing or a regular file with one name, not a symbolic link, that this
// program may write and replace (not append-only). On Windows a stale
// "tempo.txt" is removed here (a read-only one made writable first), and
// the data file must not be held by another program that refuses its
// removal, as the rename needs.
bool replaceable(const char* fileName);

// True when `fileName` may take an append here: the lock can be taken and
// the data file is a regular file this program may write (a symbolic link
// to one is written through), or missing in a directory where it may be
// made.
bool appendable(const char* fileName);

// The old end-of-file mark: a Ctrl-Z that is a file's very last byte is no
// part of its text (anywhere else it is a byte like another).
inline constexpr char endOfFileMark = '\x1a';

// Appends `line` (ended by a line end) to `fileName`, made when missing,
// after a line end when the file's last line has none, under `lock` (the
// lock of the directory that holds the file); a final end-of-file mark is
// replaced by it. Never opens anything but a regular file (a pipe in its
// place is refused, not waited on). Done once the line is on disk. All or
// nothing: on any failure, a failed sync included, the file is cut back to
// what it was and put on disk: Failed; Left when it cannot be cut back.
// The signals that end the program wait until the append is done or
// undone.
Outcome append(const DirectoryLock& lock, const char* fileName, std::string_view line);

// Puts `text` in place of the contents of `fileName`, made when missing,
// without a lock or a scratch file (a report, not a data file). Only a
// regular file is written (a symbolic link to one followed): a pipe, a
// device or a directory in its place is refused, never waited on. False
// when it could not be written whole.
bool writeFile(const char* fileName, std::string_view text);

} // namespace data_file
