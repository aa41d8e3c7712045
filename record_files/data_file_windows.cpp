// The data file on Windows: the lock is a named mutex of the working
// directory's identity, the replacement MoveFileEx after FlushFileBuffers,
// the append one WriteFile undone by SetEndOfFile. The scratch file is
// marked for removal from its making until its rename: the system removes
// it when the program ends first, however it ends. Data files are read and
// written as bytes; where files take the platform's line ends (the shipped
// programs), a line end written as "\n" goes to disk as "\r\n".
#include "data_file.hpp"
#include "data_file_platform.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace data_file {

namespace {

constexpr const wchar_t* scratchWide = L"tempo.txt";
constexpr std::size_t readBlock = 1 << 16;

// A step that a signal's end must not cut (an append, a rename of the
// scratch file) runs only while `ending` is not set, and the signal's
// cleanup waits while `inStep` is.
std::atomic<bool> ending{false};
std::atomic<bool> inStep{false};

bool beginStep()
{
    inStep = true;
    if (ending) {
        inStep = false;
    }
    return inStep;
}

void endStep()
{
    inStep = false;
}

// The open scratch file, marked for removal but while it is renamed.
HANDLE scratchHandle = INVALID_HANDLE_VALUE;

// Whether the last byte given to the scratch file was a "\r", so that a
// "\r\n" split between two writes stays one line end.
bool afterReturn = false;

std::wstring wide(const char* name)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name, -1, text.data(), size);
    text.resize(text.size() - 1);
    return text;
}

// `text` as the file gets it: a "\n" not after a "\r" as "\r\n" where files
// take the platform's line ends. `afterCr` tells whether the byte before
// `text` was a "\r", and is left telling it of the last byte of `text`.
std::string onDisk(std::string_view text, bool& afterCr)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 32 + 1);
    for (const char ch : text) {
        if (ch == '\n' && !afterCr && crLfLineEnds()) {
            bytes += '\r';
        }
        bytes += ch;
        afterCr = ch == '\r';
    }
    return bytes;
}

bool writeAll(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD wrote = 0;
        if (WriteFile(handle, bytes.data(), part, &wrote, nullptr) == 0 || wrote == 0) {
            return false;
        }
        bytes.remove_prefix(wrote);
    }
    return true;
}

void appendHex(std::wstring& text, std::uint64_t value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += L"0123456789abcdef"[(value >> shift) & 0xF];
    }
}

// The lock's name: the directory's volume and file index, the same by
// whatever path reaches it (a drive letter and its share, subst, a
// junction, a short name), in the namespace of every session of the
// machine. Empty when the directory's identity cannot be read.
std::wstring lockName(const wchar_t* directory)
{
    const HANDLE dir =
        CreateFileW(directory, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (dir == INVALID_HANDLE_VALUE) {
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(dir, &info) != 0;
    CloseHandle(dir);
    if (!known) {
        return {};
    }
    std::wstring name = L"Global\\record_files.";
    appendHex(name, info.dwVolumeSerialNumber, 8);
    name += L'.';
    appendHex(name, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 16);
    return name;
}

// The directory that holds the file `fileName` leads to: the working
// directory, or for a symbolic link the directory of its target.
std::wstring holdingDirectory(const char* fileName)
{
    const HANDLE file = CreateFileW(wide(fileName).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return L".";
    }
    std::wstring path(MAX_PATH, L'\0');
    DWORD size = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (size >= path.size()) {
        path.resize(size + 1);
        size = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(file);
    path.resize(size < path.size() ? size : 0);
    const std::size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
}

// The lock's mutex of `directory`, which every user of the machine may
// take: a mutex made by one user is otherwise closed to the others.
HANDLE openLockMutex(const wchar_t* directory = L".")
{
    const std::wstring name = lockName(directory);
    if (name.empty()) {
        return nullptr;
    }
    SECURITY_DESCRIPTOR everyone;
    if (InitializeSecurityDescriptor(&everyone, SECURITY_DESCRIPTOR_REVISION) == 0 ||
        SetSecurityDescriptorDacl(&everyone, TRUE, nullptr, FALSE) == 0) {
        return nullptr;
    }
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, &everyone, FALSE};
    return CreateMutexW(&attributes, FALSE, name.c_str());
}

long long ticks(const FILETIME& time)
{
    return static_cast<long long>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// The stamp of an open file; false when it is not a regular file.
bool regularStamp(int fd, Stamp& stamp)
{
    struct _stat64 status;
    BY_HANDLE_FILE_INFORMATION info;
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG ||
        !GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &info)) {
        return false;
    }
    stamp = {true,
             info.dwVolumeSerialNumber,
             (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
             (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
             ticks(info.ftLastWriteTime),
             0}; // no status-change time; a replaced file has another index
    return true;
}

int fdOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// What stands under a name.
struct Found {
    bool exists = false;
    bool directory = false;
    bool regular = false; // not a directory, a link or another reparse point
    bool readOnly = false;
    DWORD links = 0;
};

Found found(const wchar_t* name)
{
    Found file;
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return file;
    }
    file.exists = true;
    file.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    file.regular =
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
    file.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    const HANDLE handle =
        CreateFileW(name, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    BY_HANDLE_FILE_INFORMATION info;
    if (handle != INVALID_HANDLE_VALUE) {
        if (GetFileInformationByHandle(handle, &info) != 0) {
            file.links = info.nNumberOfLinks;
        }
        CloseHandle(handle);
    }
    return file;
}

// True when this program may open the existing file `name` for `access`
// now: its rights allow it and no other program holds the file open in a
// way that refuses it.
bool opens(const wchar_t* name, DWORD access)
{
    const HANDLE handle = CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(handle);
    return true;
}

// Marks the open file `handle` for removal when its last handle closes, or
// clears the mark.
bool markForRemoval(HANDLE handle, bool removed)
{
    FILE_DISPOSITION_INFO disposition = {static_cast<BOOLEAN>(removed)};
    return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// Removes a stale "tempo.txt" as a name; a read-only file of one name is
// made writable first (the attribute of a second name or a link's target
// is another file's, and stays). True when the name is free.
bool removeStaleScratch()
{
    const Found scratch = found(scratchWide);
    if (!scratch.exists) {
        return true;
    }
    if (scratch.readOnly && scratch.regular && scratch.links == 1) {
        const DWORD attributes = GetFileAttributesW(scratchWide) & ~FILE_ATTRIBUTE_READONLY;
        SetFileAttributesW(scratchWide, attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes);
    }
    DeleteFileW(scratchWide);
    return GetFileAttributesW(scratchWide) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND;
}

enum class Rename { Done, Held, Refused };

// One try of the rename, the scratch file's mark cleared for it: once done
// its handle, now the data file's, is closed. Held when another program
// holds the data file this moment.
Rename renameOnce(const std::wstring& target)
{
    if (!beginStep()) {
        return Rename::Refused;
    }
    markForRemoval(scratchHandle, false);
    const bool renamed =
        MoveFileExW(scratchWide, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    const DWORD error = GetLastError();
    if (renamed) {
        CloseHandle(scratchHandle);
        scratchHandle = INVALID_HANDLE_VALUE;
    } else {
        markForRemoval(scratchHandle, true);
    }
    endStep();
    if (renamed) {
        return Rename::Done;
    }
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? Rename::Held : Rename::Refused;
}

bool seek(HANDLE handle, std::uint64_t at)
{
    LARGE_INTEGER offset;
    offset.QuadPart = static_cast<LONGLONG>(at);
    return SetFilePointerEx(handle, offset, nullptr, FILE_BEGIN) != 0;
}

// Where `line` goes in the open file `handle` of `size` bytes; false when
// its last bytes cannot be read.
bool placeIn(HANDLE handle, std::uint64_t size, std::string_view line, platform::Placed& placed)
{
    char tail[2] = {'\n', '\n'};
    const DWORD count = size < 2 ? static_cast<DWORD>(size) : 2;
    DWORD got = 0;
    if (count > 0 && (!seek(handle, size - count) || ReadFile(handle, tail + 2 - count, count, &got, nullptr) == 0 ||
                      got != count)) {
        return false;
    }
    placed = platform::placeLine(size, tail, line);
    return true;
}

// Writes the placed text, over a final end-of-file mark.
bool appendAt(HANDLE handle, const platform::Placed& placed)
{
    bool afterCr = false;
    return seek(handle, placed.at) && writeAll(handle, onDisk(placed.text, afterCr));
}

// Puts the file back as it was before `placed` (its end-of-file mark too),
// on disk; false when bytes written after it stay.
bool undoAppend(HANDLE handle, std::uint64_t size, const platform::Placed& placed)
{
    if (!seek(handle, placed.at) || (placed.at != size && !writeAll(handle, {&endOfFileMark, 1})) ||
        SetEndOfFile(handle) == 0) {
        return false;
    }
    FlushFileBuffers(handle);
    return true;
}

} // namespace

// Windows runs the handler beside the program. The scratch file goes with
// the program, by its mark; an append or a rename under way is let finish
// (an append completes or is undone) before the program ends, and no other
// begins. Each takes a moment: the wait is bounded well within the few
// seconds that Windows gives a program whose window is closed.
void platform::removeScratchOnSignal()
{
    ending = true;
    for (int i = 0; inStep && i < 200; ++i) {
        Sleep(10);
    }
}

DirectoryLock::DirectoryLock() : DirectoryLock(nullptr) {}

DirectoryLock::DirectoryLock(const char* fileName)
{
    const HANDLE mutex = openLockMutex(fileName == nullptr ? L"." : holdingDirectory(fileName).c_str());
    if (mutex == nullptr) {
        return;
    }
    // An owner that ended without releasing it leaves it abandoned: ours.
    const DWORD waited = WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
}

DirectoryLock::~DirectoryLock()
{
    if (handle_ != -1) {
        const HANDLE mutex = handleOf(handle_);
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
}

// The test build writes "\n" line ends.
bool crLfLineEnds()
{
    return _fmode != _O_BINARY;
}

Stamp stampOf(const char* fileName)
{
    Stamp stamp;
    const int fd = ::_open(fileName, _O_RDONLY | _O_BINARY);
    if (fd >= 0) {
        if (!regularStamp(fd, stamp)) {
            stamp = {};
        }
        ::_close(fd);
    }
    return stamp;
}

// The file read ahead whole at its opening, and how much of it was read.
struct Reader::PlatformState {
    std::vector<char> whole;
    std::size_t at = 0;
};

Reader::Reader() = default;

Reader::~Reader()
{
    close();
}

// Windows cannot replace a file that another program has open: the file is
// read whole under the lock and closed at once. It is read as bytes, as on
// every platform: a Ctrl-Z in it is a byte like another, not its end.
bool Reader::open(const char* fileName)
{
    const DirectoryLock lock;
    failed_ = false;
    platform_ = std::make_unique<PlatformState>();
    std::vector<char>& whole = platform_->whole;
    const int fd = ::_open(fileName, _O_RDONLY | _O_BINARY);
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
    std::size_t size = 0;
    while (handle_ != -1) {
        whole.resize(size + readBlock);
        const int got = ::_read(fd, whole.data() + size, readBlock);
        if (got <= 0) {
            failed_ = got < 0;
            close();
        } else {
            size += static_cast<std::size_t>(got);
        }
    }
    whole.resize(size);
    return true;
}

std::size_t Reader::read(char* into, std::size_t size)
{
    if (!platform_) {
        return 0;
    }
    const std::vector<char>& whole = platform_->whole;
    std::size_t& at = platform_->at;
    const std::size_t part = std::min(size, whole.size() - at);
    std::copy(whole.data() + at, whole.data() + at + part, into);
    at += part;
    return part;
}

void Reader::close()
{
    if (handle_ != -1) {
        ::_close(fdOf(handle_));
        handle_ = -1;
    }
}

// Looks under the lock, so that no change of this module is under way. A
// stale scratch file of any kind is removed as a name now (a directory
// cannot be); the data file must take the rename's removal of its name,
// which a program holding it open without delete sharing refuses.
bool replaceable(const char* fileName)
{
    const DirectoryLock lock;
    if (!lock.held() || !removeStaleScratch()) {
        return false;
    }
    const std::wstring name = wide(fileName);
    // A file that another program's rename is replacing this moment has no
    // name left (0 links): its successor is looked at.
    Found data = found(name.c_str());
    for (int looks = 1; data.exists && data.links == 0 && looks < 1000; ++looks) {
        data = found(name.c_str());
    }
    return !data.exists ||
           (data.regular && !data.readOnly && data.links == 1 && opens(name.c_str(), FILE_WRITE_DATA | DELETE));
}

// Looks under the lock: an append under way holds the file.
bool appendable(const char* fileName)
{
    const DirectoryLock lock;
    if (!lock.held()) {
        return false;
    }
    const std::wstring name = wide(fileName);
    const Found data = found(name.c_str());
    // A link to a file is written through.
    return !data.exists || (!data.directory && !data.readOnly && opens(name.c_str(), FILE_WRITE_DATA));
}

Outcome append(const DirectoryLock& lock, const char* fileName, std::string_view line)
{
    if (!lock.held()) {
        return Outcome::Failed;
    }
    platform::watchScratch();
    if (!beginStep()) {
        return Outcome::Failed;
    }
    const HANDLE handle = CreateFileW(wide(fileName).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        endStep();
        return Outcome::Failed;
    }
    const bool made = GetLastError() != ERROR_ALREADY_EXISTS;
    LARGE_INTEGER size;
    platform::Placed placed;
    Outcome outcome = GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size) != 0 &&
                              placeIn(handle, static_cast<std::uint64_t>(size.QuadPart), line, placed)
                          ? Outcome::Done
                          : Outcome::Failed;
    if (outcome == Outcome::Done && !(appendAt(handle, placed) && FlushFileBuffers(handle) != 0)) {
        // Undone: the file as it was, on disk.
        outcome =
            undoAppend(handle, static_cast<std::uint64_t>(size.QuadPart), placed) ? Outcome::Failed : Outcome::Left;
    }
    // After the flush the line is on disk, whatever closing says.
    CloseHandle(handle);
    if (outcome == Outcome::Failed && made) {
        DeleteFileW(wide(fileName).c_str());
    }
    endStep();
    return outcome;
}

bool writeFile(const char* fileName, std::string_view text)
{
    const HANDLE handle = CreateFileW(wide(fileName).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool afterCr = false;
    const bool written =
        GetFileType(handle) == FILE_TYPE_DISK && SetEndOfFile(handle) != 0 && writeAll(handle, onDisk(text, afterCr));
    return CloseHandle(handle) != 0 && written;
}

std::intptr_t platform::openScratch(const char* fileName, Stamp& from)
{
    from = stampOf(fileName);
    // A stale one goes as a name: a link is removed, not followed.
    removeStaleScratch();
    // The data file's attributes that a new file may take (not read-only).
    const DWORD kept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD data = GetFileAttributesW(wide(fileName).c_str());
    DWORD attributes = data == INVALID_FILE_ATTRIBUTES ? 0 : data & kept;
    if (attributes == 0) {
        attributes = FILE_ATTRIBUTE_NORMAL;
    }
    // Shared for deletion: the rename opens it by its name.
    const HANDLE handle = CreateFileW(scratchWide, GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, attributes | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return -1;
    }
    // A system that cannot mark it still has it removed by every other path.
    markForRemoval(handle, true);
    scratchHandle = handle;
    afterReturn = false;
    return reinterpret_cast<std::intptr_t>(handle);
}

long long platform::writeSome(std::intptr_t handle, const char* data, std::size_t size)
{
    return writeAll(handleOf(handle), onDisk({data, size}, afterReturn)) ? static_cast<long long>(size) : -1;
}

// The handle stays open, and the file marked, until the rename or the removal.
bool platform::closeScratch(std::intptr_t handle)
{
    return FlushFileBuffers(handleOf(handle)) != 0;
}

void platform::removeScratch()
{
    if (scratchHandle != INVALID_HANDLE_VALUE) {
        CloseHandle(scratchHandle);
        scratchHandle = INVALID_HANDLE_VALUE;
    }
    DeleteFileW(scratchWide);
}

// Another program cannot append to the data file while the rename is
// made: a file that is open cannot be replaced.
Outcome platform::replaceData(const char* fileName, const Stamp& made)
{
    if (stampOf(fileName) != made) {
        return Outcome::Overtaken;
    }
    // Another program (a virus scanner, an editor) may hold the file a moment.
    const std::wstring target = wide(fileName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        switch (renameOnce(target)) {
        case Rename::Done: return Outcome::Done;
        case Rename::Refused: return Outcome::Failed;
        case Rename::Held: Sleep(20); break;
        }
    }
    return Outcome::Failed;
}

} // namespace data_file
