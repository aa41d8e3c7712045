#include "record_frame.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace record_frame {

namespace {

constexpr const char* scratchName = "tempo.txt";

// Set while "tempo.txt" is ours and not yet renamed: a program that ends in
// the middle (end of input) removes it.
bool scratchInUse = false;

void removeScratch()
{
    if (scratchInUse) {
        std::remove(scratchName);
        scratchInUse = false;
    }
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
#ifndef _WIN32
    fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) {
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
#endif
}

DirectoryLock::~DirectoryLock()
{
#ifndef _WIN32
    if (fd_ >= 0) {
        ::close(fd_);
    }
#endif
}

Rewrite::Rewrite(const char* fileName) : fileName_(fileName)
{
    static const bool registered = (atProgramEnd(removeScratch), true);
    (void)registered;
    scratchInUse = true;
    tempo_.open(scratchName, std::ios::out | std::ios::trunc);
}

Rewrite::~Rewrite()
{
    if (!committed_) {
        if (tempo_.is_open()) {
            tempo_.close();
        }
        removeScratch();
    }
}

bool Rewrite::commit()
{
    tempo_.close();
    if (tempo_.fail()) {
        return false;
    }
#ifndef _WIN32
    const int fd = ::open(scratchName, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
        return false;
    }
#endif
    std::error_code error;
    std::filesystem::rename(scratchName, fileName_, error);
    if (error) {
        return false;
    }
    committed_ = true;
    scratchInUse = false;
    return true;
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
    if (!file_.open(fileName, std::ios::in)) {
        file_.open(fileName, std::ios::in);
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data());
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
    const std::streamsize got = file_.is_open() ? file_.sgetn(buffer_.data() + kept, sourceBlock) : 0;
    const std::size_t size = kept + static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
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

FileStamp fileStamp(const char* fileName)
{
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(fileName, error);
    if (error) {
        return {};
    }
    const auto changed = std::filesystem::last_write_time(fileName, error);
    stamp.changed = error ? 0 : static_cast<long long>(changed.time_since_epoch().count());
    return stamp;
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

void reportNotFound(const char* before, const std::string& key, const char* after)
{
    std::cout << before << key << after;
    waitMs(300);
}

bool endLastLine(const char* fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) {
        return true;
    }
    in.seekg(0, std::ios::end);
    if (in.tellg() <= 0) {
        return true;
    }
    in.seekg(-1, std::ios::end);
    char last = 0;
    in.get(last);
    in.close();
    if (last == '\n') {
        return true;
    }
    std::ofstream out(fileName, std::ios::app);
    out << '\n';
    out.close();
    return !out.fail();
}

bool unreadable(const char* fileName)
{
    std::error_code error;
    if (!std::filesystem::exists(fileName, error)) {
        return false;
    }
    std::ifstream in(fileName);
    return !in.is_open();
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
