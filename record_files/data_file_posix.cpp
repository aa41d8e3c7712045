// The data file on POSIX systems: the lock is flock(2) on the working
// directory, the replacement rename(2) after fsync(2).
#include "console.hpp"
#include "data_file.hpp"
#include "data_file_platform.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data_file {

namespace {

using platform::scratchName;
using platform::scratchOpen;

// A signal that ends the program removes its scratch file; the lock is
// still held, so the file is this program's.
void removeScratchOnSignal()
{
    if (scratchOpen != 0) {
        ::unlink(scratchName);
    }
}

long long nanoseconds(const struct timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// The stamp of an open file; false when it is not a regular file.
bool regularStamp(int fd, Stamp& stamp)
{
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    stamp = {true,
             static_cast<std::uint64_t>(status.st_dev),
             static_cast<std::uint64_t>(status.st_ino),
             static_cast<std::uint64_t>(status.st_size),
             nanoseconds(status.st_mtim),
             nanoseconds(status.st_ctim)};
    return true;
}

int fdOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

DirectoryLock::DirectoryLock()
{
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    handle_ = fd;
}

DirectoryLock::~DirectoryLock()
{
    if (handle_ >= 0) {
        ::close(fdOf(handle_));
    }
}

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
    if (!regularStamp(fd, stamp_)) {
        close();
        failed_ = true;
        return false;
    }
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

std::intptr_t platform::openScratch()
{
    const int fd = ::open(scratchName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return fd < 0 ? -1 : fd;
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

void platform::watchScratch()
{
    static const bool registered = (atSignalEnd(removeScratchOnSignal), true);
    (void)registered;
}

void platform::removeScratch()
{
    ::unlink(scratchName);
}

bool platform::directoryWritable()
{
    return ::access(".", W_OK | X_OK) == 0;
}

// Renames the finished scratch file over the data file, in one step, and
// puts the new name on disk.
bool platform::replaceData(const char* fileName)
{
    if (std::rename(scratchName, fileName) != 0) {
        return false;
    }
    const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace data_file
