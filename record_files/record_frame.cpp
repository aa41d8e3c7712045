#include "record_frame.hpp"

#include <cstdio>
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
    return keptFirstZero(prompt, [room](int v) { return v >= 0 && v <= room; }, error, current, true);
}

} // namespace record_frame
