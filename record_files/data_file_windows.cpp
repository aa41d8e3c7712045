// The data file on Windows: the lock is a named mutex of the working
// directory, the replacement MoveFileEx after FlushFileBuffers.
#include "console.hpp"
#include "data_file.hpp"
#include "data_file_platform.hpp"

#include <csignal>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace data_file {

namespace {

using platform::scratchName;
using platform::scratchOpen;
constexpr const wchar_t* scratchWide = L"tempo.txt";
constexpr std::size_t readBlock = 1 << 16;

std::wstring wide(const char* name)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name, -1, text.data(), size);
    text.resize(text.size() - 1);
    return text;
}

// Windows runs the handler beside the program, which may be writing the
// scratch file and cannot have it removed: the rewrite is let finish (it
// then renames or removes the file) before the program ends.
void removeScratchOnSignal()
{
    for (int i = 0; scratchOpen != 0 && i < 3000; ++i) {
        Sleep(10);
    }
}

// The lock's name: the working directory's full path, case folded, hashed.
std::wstring lockName()
{
    std::wstring path(32768, L'\0');
    const DWORD size = GetFullPathNameW(L".", static_cast<DWORD>(path.size()), path.data(), nullptr);
    path.resize(size < path.size() ? size : 0);
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t ch : path) {
        hash = (hash ^ static_cast<std::uint64_t>(ch)) * 1099511628211ull;
    }
    std::wstring name = L"Local\\record_files.";
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    }
    return name;
}

// The scratch file's data on disk.
bool flushScratch()
{
    const HANDLE handle = CreateFileW(scratchWide, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool flushed = FlushFileBuffers(handle) != 0;
    CloseHandle(handle);
    return flushed;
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

} // namespace

DirectoryLock::DirectoryLock()
{
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, lockName().c_str());
    if (mutex != nullptr) {
        // An owner that ended without releasing it leaves it abandoned: ours.
        WaitForSingleObject(mutex, INFINITE);
        handle_ = reinterpret_cast<std::intptr_t>(mutex);
    }
}

DirectoryLock::~DirectoryLock()
{
    if (handle_ != -1) {
        const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
}

Reader::~Reader()
{
    close();
}

// Windows cannot replace a file that another program has open: the file is
// read whole under the lock and closed at once.
bool Reader::open(const char* fileName)
{
    const DirectoryLock lock;
    failed_ = false;
    whole_.clear();
    wholeAt_ = 0;
    const int fd = ::_open(fileName, _O_RDONLY);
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
        whole_.resize(size + readBlock);
        const int got = ::_read(fd, whole_.data() + size, readBlock);
        if (got <= 0) {
            failed_ = got < 0;
            close();
        } else {
            size += static_cast<std::size_t>(got);
        }
    }
    whole_.resize(size);
    return true;
}

std::size_t Reader::read(char* into, std::size_t size)
{
    const std::size_t part = std::min(size, whole_.size() - wholeAt_);
    std::copy(whole_.data() + wholeAt_, whole_.data() + wholeAt_ + part, into);
    wholeAt_ += part;
    return part;
}

void Reader::close()
{
    if (handle_ != -1) {
        ::_close(fdOf(handle_));
        handle_ = -1;
    }
}

std::intptr_t platform::openScratch()
{
    const int fd = ::_open(scratchName, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    return fd < 0 ? -1 : fd;
}

long long platform::writeSome(std::intptr_t handle, const char* data, std::size_t size)
{
    return ::_write(fdOf(handle), data, static_cast<unsigned>(size));
}

bool platform::closeScratch(std::intptr_t handle)
{
    return ::_close(fdOf(handle)) == 0 && flushScratch();
}

void platform::watchScratch()
{
    static const bool registered = (atSignalEnd(removeScratchOnSignal), true);
    (void)registered;
}

void platform::removeScratch()
{
    DeleteFileW(scratchWide);
}

bool platform::directoryWritable()
{
    return true;
}

// Renames the finished scratch file over the data file, in one step.
bool platform::replaceData(const char* fileName)
{
    // Another program (a virus scanner, an editor) may hold the file a moment.
    const std::wstring target = wide(fileName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (MoveFileExW(scratchWide, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
            return false;
        }
        Sleep(20);
    }
    return false;
}

} // namespace data_file
