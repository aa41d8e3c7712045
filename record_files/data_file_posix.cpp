// The data file on POSIX systems: the lock is flock(2) on the working
// directory, the replacement rename(2) after fsync(2), the append one
// write(2) undone by ftruncate(2).
#include "console.hpp"
#include "data_file.hpp"
#include "data_file_platform.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data_file {

using platform::scratchName;
using platform::scratchOpen;

namespace {

// A write over the file-size limit fails; it does not end the program.
void ignoreFileSizeLimit()
{
    static const bool ignored = (::signal(SIGXFSZ, SIG_IGN), true);
    (void)ignored;
}

long long nanoseconds(const struct timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

Stamp stampOfStatus(const struct stat& status)
{
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

int fdOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

// True when the directory can be opened for its lock.
bool lockable()
{
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const long long wrote = platform::writeSome(fd, text.data(), text.size());
        if (wrote <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

// Where `line` goes in the open regular file `fd` of `size` bytes; false
// when its last bytes cannot be read.
bool placeIn(int fd, off_t size, std::string_view line, platform::Placed& placed)
{
    char tail[2] = {'\n', '\n'};
    const off_t count = size < 2 ? size : 2;
    if (count > 0 && ::pread(fd, tail + 2 - count, static_cast<std::size_t>(count), size - count) != count) {
        return false;
    }
    placed = platform::placeLine(static_cast<std::uint64_t>(size), tail, line);
    return true;
}

// Writes the placed text at the end of `fd` (a final end-of-file mark cut
// off first): the missing line end and the line in one write.
bool appendAt(int fd, off_t size, const platform::Placed& placed)
{
    const off_t at = static_cast<off_t>(placed.at);
    return (at == size || ::ftruncate(fd, at) == 0) && writeAll(fd, placed.text);
}

// The file as it was before `placed` (its end-of-file mark put back), on disk.
void undoAppend(int fd, off_t size, const platform::Placed& placed)
{
    const off_t at = static_cast<off_t>(placed.at);
    if (::ftruncate(fd, at) == 0 && (at == size || writeAll(fd, {&endOfFileMark, 1}))) {
        fsync(fd);
    }
}

} // namespace

// A signal that ends the program removes its scratch file; the lock is
// still held, so the file is this program's.
void platform::removeScratchOnSignal()
{
    if (scratchOpen != 0) {
        ::unlink(scratchName);
    }
}

DirectoryLock::DirectoryLock()
{
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    int locked = 0;
    while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        ::close(fd);
        return;
    }
    handle_ = fd;
}

DirectoryLock::~DirectoryLock()
{
    if (handle_ >= 0) {
        ::close(fdOf(handle_));
    }
}

bool crLfLineEnds()
{
    return false;
}

Stamp stampOf(const char* fileName)
{
    struct stat status;
    if (::stat(fileName, &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    return stampOfStatus(status);
}

// The file is read in place: nothing beside the handle.
struct Reader::PlatformState {};

Reader::Reader() = default;

Reader::~Reader()
{
    close();
}

bool Reader::open(const char* fileName)
{
    failed_ = false;
    // Not blocking: a pipe in the file's place is refused below, not waited on.
    const int fd = ::open(fileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failed_ = errno != ENOENT;
        return !failed_;
    }
    handle_ = fd;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        failed_ = true;
        return false;
    }
    stamp_ = stampOfStatus(status);
    return true;
}

std::size_t Reader::read(char* into, std::size_t size)
{
    if (handle_ < 0) {
        return 0;
    }
    long long got = 0;
    do {
        got = ::read(fdOf(handle_), into, size);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        // Reading stops where the file cannot be read.
        failed_ = true;
        close();
        return 0;
    }
    return static_cast<std::size_t>(got);
}

void Reader::close()
{
    if (handle_ >= 0) {
        ::close(fdOf(handle_));
        handle_ = -1;
    }
}

bool replaceable(const char* fileName)
{
    struct stat status;
    // A stale scratch file of any kind is removed as a name; a directory cannot be.
    if (::lstat(scratchName, &status) == 0 && S_ISDIR(status.st_mode)) {
        return false;
    }
    if (!lockable() || ::access(".", W_OK | X_OK) != 0) {
        return false;
    }
    // A file that another program's rename is replacing this moment has no
    // name left (0 links): its successor is looked at.
    int looks = 0;
    do {
        if (::lstat(fileName, &status) != 0) {
            return errno == ENOENT;
        }
    } while (status.st_nlink == 0 && ++looks < 1000);
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && ::access(fileName, W_OK) == 0;
}

bool appendable(const char* fileName)
{
    struct stat status;
    if (!lockable()) {
        return false;
    }
    if (::stat(fileName, &status) != 0) {
        return errno == ENOENT && ::access(".", W_OK | X_OK) == 0;
    }
    return S_ISREG(status.st_mode) && ::access(fileName, R_OK | W_OK) == 0;
}

bool append(const DirectoryLock& lock, const char* fileName, std::string_view line)
{
    if (!lock.held()) {
        return false;
    }
    ignoreFileSizeLimit();
    const EndingSignalsHeld held;
    // Not blocking: a pipe in the file's place is refused, not waited on.
    constexpr int flags = O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(fileName, flags);
    const bool made = fd < 0 && errno == ENOENT;
    if (made) {
        fd = ::open(fileName, flags | O_CREAT | O_EXCL, 0666);
    }
    if (fd < 0) {
        return false;
    }
    struct stat status;
    platform::Placed placed;
    bool done = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && placeIn(fd, status.st_size, line, placed);
    if (done && !appendAt(fd, status.st_size, placed)) {
        done = false;
        undoAppend(fd, status.st_size, placed);
    }
    done = ::close(fd) == 0 && done;
    if (!done && made) {
        // A file that was not there is not left behind.
        ::unlink(fileName);
    }
    return done;
}

std::intptr_t platform::openScratch(const char* fileName)
{
    ignoreFileSizeLimit();
    ::unlink(scratchName);
    const int fd = ::open(scratchName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    // The data file's owner where this program may set it, then its permissions.
    struct stat status;
    if (::stat(fileName, &status) == 0) {
        if (fchown(fd, status.st_uid, status.st_gid) != 0) {
            (void)!fchown(fd, static_cast<uid_t>(-1), status.st_gid);
        }
        if (fchmod(fd, status.st_mode & 07777) != 0) {
            ::close(fd);
            ::unlink(scratchName);
            return -1;
        }
    }
    return fd;
}

long long platform::writeSome(std::intptr_t handle, const char* data, std::size_t size)
{
    ssize_t wrote = 0;
    do {
        wrote = ::write(fdOf(handle), data, size);
    } while (wrote < 0 && errno == EINTR);
    return wrote;
}

bool platform::closeScratch(std::intptr_t handle)
{
    // On disk before it is closed.
    const bool synced = fsync(fdOf(handle)) == 0;
    return ::close(fdOf(handle)) == 0 && synced;
}

void platform::removeScratch()
{
    ::unlink(scratchName);
}

bool platform::replaceData(const char* fileName)
{
    if (std::rename(scratchName, fileName) != 0) {
        return false;
    }
    // The new name on disk too.
    const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace data_file
