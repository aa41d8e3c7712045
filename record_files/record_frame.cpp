#include "record_frame.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace record_frame {

namespace {

constexpr const char* scratchName = "tempo.txt";

// Set while this program's "tempo.txt" may exist.
volatile std::sig_atomic_t scratchOpen = 0;

#ifdef _WIN32
constexpr const wchar_t* scratchWide = L"tempo.txt";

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
#else
// A signal that ends the program removes its scratch file; the lock is
// still held, so the file is this program's.
void removeScratchOnSignal()
{
    if (scratchOpen != 0) {
        ::unlink(scratchName);
    }
}

// The scratch file's data on disk.
bool flushScratch()
{
    const int fd = ::open(scratchName, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0;
    ::close(fd);
    return synced;
}

long long nanoseconds(const struct timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}
#endif

void removeScratch()
{
#ifdef _WIN32
    DeleteFileW(scratchWide);
#else
    ::unlink(scratchName);
#endif
}

// Renames the finished scratch file over the data file, in one step.
bool replaceData(const char* fileName)
{
#ifdef _WIN32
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
#else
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
#endif
}

} // namespace

std::string shortName(const char* fileName)
{
    std::string name = fileName;
    const auto dot = name.rfind(".txt");
    return dot == std::string::npos ? name : name.substr(0, dot);
}

DirectoryLock::DirectoryLock()
{
#ifdef _WIN32
    mutex_ = CreateMutexW(nullptr, FALSE, lockName().c_str());
    if (mutex_ != nullptr) {
        // An owner that ended without releasing it leaves it abandoned: ours.
        WaitForSingleObject(mutex_, INFINITE);
    }
#else
    fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) {
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
#endif
}

DirectoryLock::~DirectoryLock()
{
#ifdef _WIN32
    if (mutex_ != nullptr) {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
#else
    if (fd_ >= 0) {
        ::close(fd_);
    }
#endif
}

Rewrite::Rewrite(const char* fileName) : fileName_(fileName)
{
    static const bool registered = (atSignalEnd(removeScratchOnSignal), true);
    (void)registered;
    scratchOpen = 1;
    tempo_.open(scratchName, std::ios::out | std::ios::trunc);
    if (!tempo_.is_open()) {
        scratchOpen = 0;
    }
}

Rewrite::~Rewrite()
{
    if (!committed_ && tempo_.is_open()) {
        tempo_.close();
        removeScratch();
    }
    scratchOpen = 0;
}

bool Rewrite::commit()
{
    tempo_.close();
    if (tempo_.fail()) {
        removeScratch();
        return false;
    }
    if (!flushScratch() || !replaceData(fileName_)) {
        removeScratch();
        return false;
    }
    committed_ = true;
    return true;
}

bool scratchUsable()
{
    std::error_code error;
    const auto status = std::filesystem::status(scratchName, error);
    if (std::filesystem::exists(status)) {
        return std::filesystem::is_regular_file(status);
    }
#ifdef _WIN32
    return true;
#else
    return ::access(".", W_OK | X_OK) == 0;
#endif
}

namespace {

constexpr std::size_t sourceBlock = 1 << 16;

// The blanks of word and number extraction in the "C" locale.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

} // namespace

RecordSource::RecordSource(const char* fileName)
{
#ifdef _WIN32
    // Windows cannot replace a file that another program has open: the file
    // is read whole under the lock and closed at once.
    const DirectoryLock lock;
#endif
    if (!open(fileName)) {
        open(fileName);
    }
    std::size_t loaded = 0;
#ifdef _WIN32
    loaded = readWhole();
#endif
    setg(buffer_.data(), buffer_.data(), buffer_.data() + loaded);
}

RecordSource::~RecordSource()
{
    close();
}

namespace {

// The stamp of an open file; false when it is not a regular file.
bool regularStamp(int fd, FileStamp& stamp)
{
#ifdef _WIN32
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
#else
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
#endif
    return true;
}

} // namespace

bool RecordSource::open(const char* fileName)
{
    failed_ = false;
#ifdef _WIN32
    fd_ = ::_open(fileName, _O_RDONLY);
#else
    // Not blocking: a pipe in the file's place is refused below, not waited on.
    fd_ = ::open(fileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
    if (fd_ < 0) {
        failed_ = errno != ENOENT;
        return !failed_;
    }
    if (!regularStamp(fd_, stamp_)) {
        close();
        failed_ = true;
        return false;
    }
    return true;
}

#ifdef _WIN32
std::size_t RecordSource::readWhole()
{
    std::size_t size = 0;
    while (fd_ >= 0) {
        buffer_.resize(size + sourceBlock);
        const int got = ::_read(fd_, buffer_.data() + size, sourceBlock);
        if (got <= 0) {
            failed_ = got < 0;
            close();
        } else {
            size += static_cast<std::size_t>(got);
        }
    }
    return size;
}
#endif

void RecordSource::close()
{
    if (fd_ >= 0) {
#ifdef _WIN32
        ::_close(fd_);
#else
        ::close(fd_);
#endif
        fd_ = -1;
    }
}

bool RecordSource::refill()
{
    const std::size_t kept = static_cast<std::size_t>(egptr() - eback()) - start_;
    const std::size_t read = static_cast<std::size_t>(gptr() - eback()) - start_;
    if (kept > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, kept);
    }
    start_ = 0;
    buffer_.resize(kept + sourceBlock);
    long long got = 0;
    if (fd_ >= 0) {
#ifdef _WIN32
        got = ::_read(fd_, buffer_.data() + kept, sourceBlock);
#else
        do {
            got = ::read(fd_, buffer_.data() + kept, sourceBlock);
        } while (got < 0 && errno == EINTR);
#endif
        if (got < 0) {
            // Reading stops where the file cannot be read.
            failed_ = true;
            close();
        }
    }
    const std::size_t size = kept + static_cast<std::size_t>(std::max<long long>(got, 0));
    setg(buffer_.data(), buffer_.data() + read, buffer_.data() + size);
    return got > 0;
}

RecordSource::int_type RecordSource::underflow()
{
    if (gptr() == egptr() && !refill()) {
        return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
}

bool RecordSource::toRecord()
{
    while (true) {
        start_ = static_cast<std::size_t>(gptr() - eback());
        if (gptr() == egptr() && !refill()) {
            return false;
        }
        if (!isBlank(*gptr())) {
            return true;
        }
        gbump(1);
    }
}

std::string_view RecordSource::recordText() const
{
    return {eback() + start_, static_cast<std::size_t>(gptr() - eback()) - start_};
}

std::string_view RecordSource::recordLine()
{
    std::size_t searched = 0;
    while (true) {
        const char* from = eback() + start_;
        const std::size_t size = static_cast<std::size_t>(egptr() - from);
        const void* end = std::memchr(from + searched, '\n', size - searched);
        if (end != nullptr) {
            return {from, static_cast<std::size_t>(static_cast<const char*>(end) - from) + 1};
        }
        searched = size;
        if (!refill()) {
            return {};
        }
    }
}

void RecordSource::skip(std::size_t count)
{
    setg(eback(), gptr() + count, egptr());
}

LineText::LineText() : buffer_(256, '\0')
{
    clear();
}

LineText::int_type LineText::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    const std::size_t used = static_cast<std::size_t>(pptr() - pbase());
    buffer_.resize(buffer_.size() * 2);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(used));
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

bool beginsWithKey(std::string_view line, const std::string& key)
{
    return line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
           (line[key.size()] == ' ' || line[key.size()] == '\n');
}

void reportBrokenFile(const char* fileName)
{
    std::cout << "\n\tError. El archivo " << shortName(fileName)
              << " tiene un registro incompleto o no se puede leer; no se modificó";
}

void reportFailedRewrite(const char* fileName)
{
    std::cout << "\n\tError. No se pudo escribir el archivo " << shortName(fileName) << "; no se modificó";
}

void reportChangedFile(const char* fileName)
{
    std::cout << "\n\tError. El archivo " << shortName(fileName)
              << " fue cambiado por otro programa durante la operación; no se modificó";
}

void reportNotFound(const char* before, const std::string& key, const char* after)
{
    std::cout << before << key << after;
    waitMs(300);
}

bool endLastLine(const char* fileName)
{
    std::error_code error;
    const auto status = std::filesystem::status(fileName, error);
    if (!std::filesystem::exists(status)) {
        return true;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return false;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size <= 0) {
        return size == 0;
    }
    in.seekg(-1, std::ios::end);
    char last = 0;
    if (!in.get(last)) {
        return false;
    }
    in.close();
    if (last == '\n') {
        return true;
    }
    std::ofstream out(fileName, std::ios::app);
    out << '\n';
    out.close();
    return !out.fail();
}

std::string keptWord(const char* prompt, const std::string& current)
{
    std::cout << prompt;
    const std::string word = readWord();
    return word == "f" || word == "F" ? current : word;
}

int keptShare(const char* prompt, const char* error, int current, long long room)
{
    return keptFirstZero(
        prompt, [room](int v) { return v >= 0 && v <= room; }, error, current, true);
}

} // namespace record_frame
