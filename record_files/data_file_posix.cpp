// The data file on POSIX systems (Linux): the lock is flock(2) on the
// directory, the replacement rename(2) after fsync(2) of a scratch file
// given the data file's owner, extended attributes (its ACL among them) and
// mode before its first byte, what is appended to the old file meanwhile
// carried after it (its writers waited for through a read lease), the
// append one write(2) and fsync(2), undone by ftruncate(2).
#include "data_file.hpp"
#include "data_file_platform.hpp"
#include "ending_signals.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace data_file {

using platform::scratchName;
using platform::scratchOpen;

namespace {

constexpr const char* aclName = "system.posix_acl_access";
// How often what another program appends to a replaced file is looked for
// at once, and how long (ms) its writers are waited for.
constexpr int carryPasses = 100;
constexpr int writersWaitMs = 1000;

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

// The directory that holds the file `fileName` leads to: the working
// directory, or for a symbolic link the directory of its target.
std::string holdingDirectory(const char* fileName)
{
    struct stat status;
    if (::lstat(fileName, &status) != 0 || !S_ISLNK(status.st_mode)) {
        return ".";
    }
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(fileName, nullptr), &std::free);
    if (real == nullptr) {
        return ".";
    }
    const std::string path = real.get();
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Waits for the lock of the directory `path`: its descriptor, -1 when it
// cannot be taken.
int lockDirectory(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    int locked = 0;
    while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the directory `path` can be opened for its lock.
bool lockable(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

// Puts the directory's names on disk.
bool syncDirectory(const char* path)
{
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return false;
    }
    const bool synced = fsync(dir) == 0;
    ::close(dir);
    return synced;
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
// off first): the missing line end and the line in one write, on disk.
bool appendAt(int fd, off_t size, const platform::Placed& placed)
{
    const off_t at = static_cast<off_t>(placed.at);
    return (at == size || ::ftruncate(fd, at) == 0) && writeAll(fd, placed.text) && fsync(fd) == 0;
}

// True when the open file `fd` is still as it was before `placed`: `size`
// bytes, its end-of-file mark (if it had one) in place.
bool untouched(int fd, off_t size, const platform::Placed& placed)
{
    const off_t at = static_cast<off_t>(placed.at);
    struct stat status;
    char last = 0;
    return fstat(fd, &status) == 0 && status.st_size == size &&
           (at == size || (::pread(fd, &last, 1, at) == 1 && last == endOfFileMark));
}

// Puts the open file `fd` back as it was before `placed` (its end-of-file
// mark too), on disk; false when bytes written after it stay.
bool cutBack(int fd, off_t size, const platform::Placed& placed)
{
    if (untouched(fd, size, placed)) {
        return true;
    }
    const off_t at = static_cast<off_t>(placed.at);
    if (::ftruncate(fd, at) != 0 || (at != size && !writeAll(fd, {&endOfFileMark, 1}))) {
        return false;
    }
    fsync(fd);
    return true;
}

// True when statx tells that `name` (not followed) has one of the
// attributes `flags` (STATX_ATTR_APPEND, STATX_ATTR_IMMUTABLE).
bool hasAttribute(const char* name, std::uint64_t flags)
{
    struct statx status;
    return ::statx(AT_FDCWD, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &status) == 0 &&
           (status.stx_attributes & flags) != 0;
}

// True when this program may remove a name that belongs to another user
// from a sticky directory (CAP_FOWNER).
bool mayOverrideOwner()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capget, &header, data) == 0 && (data[0].effective & (1U << CAP_FOWNER)) != 0;
}

// True when the name `name` of a file with `status` may be removed from
// the working directory `dir`, or another file renamed over it.
bool removable(const char* name, const struct stat& status, const struct stat& dir)
{
    if (hasAttribute(name, STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) {
        return false;
    }
    const uid_t me = geteuid();
    return (dir.st_mode & S_ISVTX) == 0 || status.st_uid == me || dir.st_uid == me || mayOverrideOwner();
}

// What `call(buffer, size)` (an attribute call of the l*xattr kind) gives,
// in `into`; false when it fails.
template <class Call>
bool attributeCall(std::string& into, Call call)
{
    for (int tries = 0; tries < 8; ++tries) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return false;
        }
        into.resize(static_cast<std::size_t>(size));
        const ssize_t got = call(into.data(), into.size());
        if (got >= 0) {
            into.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    return false;
}

// True when the open file `fd` already has the attribute `name` = `value`
// (a security label that the system gave it alike).
bool alreadyHas(int fd, const char* name, const std::string& value)
{
    std::string own;
    return attributeCall(own, [fd, name](char* into, std::size_t size) { return fgetxattr(fd, name, into, size); }) &&
           own == value;
}

// Gives the open file `fd` every extended attribute of `fileName` (its
// access ACL among them) and no access ACL of its own beside. False when
// one cannot be read or given.
bool copyAttributes(const char* fileName, int fd)
{
    std::string names;
    if (!attributeCall(names, [fileName](char* into, std::size_t size) { return llistxattr(fileName, into, size); })) {
        // A file system without extended attributes has none to give.
        return errno == ENOTSUP;
    }
    bool acl = false;
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        std::string value;
        if (!attributeCall(value, [fileName, name](char* into, std::size_t size) {
                return lgetxattr(fileName, name, into, size);
            })) {
            if (errno == ENODATA) {
                continue; // removed meanwhile
            }
            return false;
        }
        if (fsetxattr(fd, name, value.data(), value.size(), 0) != 0 && !alreadyHas(fd, name, value)) {
            return false;
        }
        acl = acl || std::string_view(name) == aclName;
    }
    // What a default ACL of the directory gave the new file goes.
    return acl || fremovexattr(fd, aclName) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Gives the new file `fd` what is kept of the data file `fileName` (with
// `status`): its owner and group where this program may set them, its
// extended attributes, then its mode. False when one cannot be given.
bool protectLike(int fd, const char* fileName, const struct stat& status)
{
    if (fchown(fd, status.st_uid, status.st_gid) != 0) {
        (void)!fchown(fd, static_cast<uid_t>(-1), status.st_gid);
    }
    return copyAttributes(fileName, fd) && fchmod(fd, status.st_mode & 07777) == 0;
}

// True when a new file of the working directory can be given what is kept
// of the data file `fileName` (with `status`): tried on an unnamed file,
// which leaves nothing behind. Where the file system makes no unnamed file,
// the replacement itself tells.
bool protectable(const char* fileName, const struct stat& status)
{
    const int fd = ::open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return true;
    }
    const bool given = protectLike(fd, fileName, status);
    ::close(fd);
    return given;
}

// What another program appends to the replaced file `old` after its first
// `from` bytes, carried into the data file `fileName` that replaced it.
class Carrier {
public:
    Carrier(int old, off_t from, const char* fileName) : old_(old), from_(from), fileName_(fileName) {}
    ~Carrier()
    {
        if (into_ >= 0) {
            fsync(into_);
            ::close(into_);
        }
    }
    Carrier(const Carrier&) = delete;
    Carrier& operator=(const Carrier&) = delete;

    // Carries what has come so far.
    void carry()
    {
        struct stat status;
        for (int pass = 0; pass < carryPasses && fstat(old_, &status) == 0 && status.st_size > from_; ++pass) {
            if (into_ < 0 && (into_ = ::open(fileName_, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC)) < 0) {
                return;
            }
            bytes_.resize(static_cast<std::size_t>(status.st_size - from_));
            const ssize_t got = ::pread(old_, bytes_.data(), bytes_.size(), from_);
            if (got <= 0 || !writeAll(into_, {bytes_.data(), static_cast<std::size_t>(got)})) {
                return;
            }
            from_ += got;
        }
    }

private:
    int old_;
    off_t from_;
    const char* fileName_;
    int into_ = -1;
    std::string bytes_;
};

// Carries into the data file `fileName` what another program appends to the
// replaced file `old` after its first `from` bytes, until no program holds
// `old` open for writing (a read lease can be had only then), for a while
// at most. No program can open it anew: it has no name left.
void carryUntilClosed(int old, off_t from, const char* fileName)
{
    Carrier carrier(old, from, fileName);
    carrier.carry();
    for (int waited = 0; waited < writersWaitMs; ++waited) {
        if (::fcntl(old, F_SETLEASE, F_RDLCK) == 0) {
            ::fcntl(old, F_SETLEASE, F_UNLCK);
            carrier.carry();
            return;
        }
        // Elsewhere than EAGAIN (a writer holds it) leases are not to be had.
        if (errno != EAGAIN) {
            return;
        }
        ::usleep(1000);
        carrier.carry();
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

DirectoryLock::DirectoryLock() : handle_(lockDirectory(".")) {}

DirectoryLock::DirectoryLock(const char* fileName) : handle_(lockDirectory(holdingDirectory(fileName).c_str())) {}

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
    // A reader opened again reads only the new file.
    close();
    failed_ = false;
    stamp_ = {};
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
    struct stat dir;
    if (::stat(".", &dir) != 0 || !lockable(".") || ::access(".", W_OK | X_OK) != 0 ||
        hasAttribute(".", STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) {
        return false;
    }
    struct stat status;
    // A stale scratch file of any kind is removed as a name; a directory
    // cannot be, nor a name this program may not remove.
    if (::lstat(scratchName, &status) == 0 && (S_ISDIR(status.st_mode) || !removable(scratchName, status, dir))) {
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
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && ::access(fileName, W_OK) == 0 &&
           removable(fileName, status, dir) && protectable(fileName, status);
}

bool appendable(const char* fileName)
{
    struct stat status;
    if (!lockable(holdingDirectory(fileName).c_str())) {
        return false;
    }
    if (::stat(fileName, &status) != 0) {
        // Missing, and not a link that leads nowhere (that cannot be made).
        return errno == ENOENT && ::lstat(fileName, &status) != 0 && ::access(".", W_OK | X_OK) == 0;
    }
    return S_ISREG(status.st_mode) && ::access(fileName, R_OK | W_OK) == 0;
}

Outcome append(const DirectoryLock& lock, const char* fileName, std::string_view line)
{
    if (!lock.held()) {
        return Outcome::Failed;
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
        return Outcome::Failed;
    }
    struct stat status;
    platform::Placed placed;
    Outcome outcome = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && placeIn(fd, status.st_size, line, placed)
                          ? Outcome::Done
                          : Outcome::Failed;
    // A new file's name on disk too.
    if (outcome == Outcome::Done && !(appendAt(fd, status.st_size, placed) && (!made || syncDirectory(".")))) {
        // Undone: the file as it was, on disk.
        outcome = cutBack(fd, status.st_size, placed) ? Outcome::Failed : Outcome::Left;
    }
    // After the sync the line is on disk, whatever close says.
    ::close(fd);
    if (outcome == Outcome::Failed && made) {
        // A file that was not there is not left behind.
        ::unlink(fileName);
    }
    return outcome;
}

bool writeFile(const char* fileName, std::string_view text)
{
    ignoreFileSizeLimit();
    // Not blocking: a pipe with no reader is refused at once.
    const int fd = ::open(fileName, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    struct stat status;
    const bool written =
        fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::ftruncate(fd, 0) == 0 && writeAll(fd, text);
    return ::close(fd) == 0 && written;
}

std::intptr_t platform::openScratch(const char* fileName, Stamp& from)
{
    ignoreFileSizeLimit();
    ::unlink(scratchName);
    struct stat status;
    const bool exists = ::stat(fileName, &status) == 0;
    // Only a regular file is replaced.
    if (exists ? !S_ISREG(status.st_mode) : errno != ENOENT) {
        return -1;
    }
    from = exists ? stampOfStatus(status) : Stamp{};
    // Open to no one else until it has the data file's protection; a new
    // data file is made as any new file (there is nothing in it to keep).
    const int fd = ::open(scratchName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0) {
        return -1;
    }
    if (exists && !protectLike(fd, fileName, status)) {
        ::close(fd);
        ::unlink(scratchName);
        return -1;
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

Outcome platform::replaceData(const char* fileName, const Stamp& made)
{
    // The data file as it is now, held open: what another program appends
    // to it until just after the rename is carried into the new file.
    const int old = ::open(fileName, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat status;
    const Stamp now = old >= 0 && fstat(old, &status) == 0 && S_ISREG(status.st_mode) ? stampOfStatus(status) : Stamp{};
    Outcome outcome = now != made                               ? Outcome::Overtaken
                      : std::rename(scratchName, fileName) != 0 ? Outcome::Failed
                                                                : Outcome::Done;
    if (outcome == Outcome::Done && old >= 0) {
        carryUntilClosed(old, status.st_size, fileName);
    }
    if (old >= 0) {
        ::close(old);
    }
    if (outcome == Outcome::Done) {
        // The new name on disk too.
        syncDirectory(".");
    }
    return outcome;
}

} // namespace data_file
