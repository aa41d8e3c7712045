/*
 * Buffers the bytes of a data file in both directions and runs the order of a replacement, leaving
 * the system calls to the platform functions. A Replacement raises the scratchOpen flag, opens the
 * scratch file and lets the caller stream text through ScratchBuffer. Its commit() then closes
 * that file before the rename is tried. Both buffers hold 64 KiB, and a write error sticks until
 * close() reports it.
 */
#include "data_file.hpp"
#include "data_file_platform.hpp"
#include "ending_signals.hpp"

#include <algorithm>
#include <cstring>

namespace data_file {

namespace {

constexpr std::size_t scratchBlock = 1 << 16;
constexpr std::size_t readBlock = 1 << 16;

// The same file, whatever became of its contents since.
bool sameFile(const Stamp& one, const Stamp& other)
{
    // Size and times are not compared here; replaceData() checks the whole stamp. Two missing
    // files match, with device and inode both 0, so a first data file can be made.
    return one.exists == other.exists && one.device == other.device && one.inode == other.inode;
}

} // namespace

volatile std::sig_atomic_t platform::scratchOpen = 0;

platform::Placed platform::placeLine(std::uint64_t size, const char (&tail)[2], std::string_view line)
{
    // With size 10 and a tail of "\n" and the mark, the line goes at 9 with nothing before it;
    // with size 5 and tail "ab", at 5 after an added "\n".
    const bool marked = size > 0 && tail[1] == endOfFileMark;
    const char last = marked ? tail[0] : tail[1];
    Placed placed{marked ? size - 1 : size, last == '\n' ? "" : "\n"};
    placed.text += line;
    return placed;
}

void platform::watchScratch()
{
    static const bool registered = (atSignalEnd(removeScratchOnSignal), true);
    (void)registered;
}

ReadBuffer::ReadBuffer() : buffer_(readBlock)
{
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

bool ReadBuffer::open(const char* fileName)
{
    setg(buffer_.data(), buffer_.data(), buffer_.data());
    return file_.open(fileName);
}

ReadBuffer::int_type ReadBuffer::underflow()
{
    const std::size_t got = file_.read(buffer_.data(), buffer_.size());
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    // A failed read also gives 0 and so looks like the end here; only failed() tells them apart.
    return got == 0 ? traits_type::eof() : traits_type::to_int_type(buffer_[0]);
}

ScratchBuffer::ScratchBuffer() : buffer_(scratchBlock)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

ScratchBuffer::int_type ScratchBuffer::overflow(int_type ch)
{
    if (!writeOut()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    // A call with eof only flushes, and not_eof() keeps its success from reading as a failure.
    return traits_type::not_eof(ch);
}

bool ScratchBuffer::open(const char* fileName, Stamp& from)
{
    handle_ = platform::openScratch(fileName, from);
    failed_ = false;
    return handle_ != -1;
}

bool ScratchBuffer::writeOut()
{
    const char* from = pbase();
    while (!failed_ && from < pptr()) {
        const long long wrote = platform::writeSome(handle_, from, static_cast<std::size_t>(pptr() - from));
        if (wrote <= 0) {
            failed_ = true;
        } else {
            from += wrote;
        }
    }
    // The buffer is emptied after a failure too: those bytes are dropped, and failed_ makes
    // close() return false.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return !failed_;
}

bool ScratchBuffer::close()
{
    if (handle_ == -1) {
        return false;
    }
    const bool written = writeOut();
    const bool closed = platform::closeScratch(handle_);
    handle_ = -1;
    return written && closed;
}

std::streamsize ScratchBuffer::xsputn(const char* text, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr() && !writeOut()) {
            return done;
        }
        const std::streamsize room = epptr() - pptr();
        // 100000 bytes into an empty buffer go as 65536, a write-out, then 34464, which stay
        // buffered.
        const std::streamsize part = std::min(room, count - done);
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        done += part;
    }
    return done;
}

Replacement::Replacement(const DirectoryLock& lock, const char* fileName) : fileName_(fileName)
{
    if (!lock.held()) {
        return;
    }
    platform::watchScratch();
    // Set before the file is made, so that a signal arriving during open() still removes it.
    platform::scratchOpen = 1;
    if (!scratch_.open(fileName, protectedFrom_)) {
        platform::scratchOpen = 0;
    }
}

Replacement::~Replacement()
{
    if (!committed_ && scratch_.isOpen()) {
        scratch_.close();
        platform::removeScratch();
    }
    platform::scratchOpen = 0;
}

Outcome Replacement::commit(const Stamp& made)
{
    Outcome outcome = Outcome::Failed;
    if (scratch_.close()) {
        // Another program (not under the lock) may have written meanwhile,
        // or put another file in the data file's place.
        outcome = sameFile(made, protectedFrom_) ? platform::replaceData(fileName_, made) : Outcome::Overtaken;
    }
    if (outcome != Outcome::Done) {
        platform::removeScratch();
    }
    committed_ = outcome == Outcome::Done;
    return outcome;
}

} // namespace data_file
