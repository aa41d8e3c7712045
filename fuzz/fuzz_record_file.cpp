// A record file manager on an arbitrary data file: the list and the search
// read it without fault, and a delete either leaves it exactly as it was or
// rewrites it whole in the record line format, which a second delete then
// leaves exactly as it is.
#include "console.hpp"
#include "student_file.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

void write(const std::string& text)
{
    std::ofstream out("estudiante.txt", std::ios::binary | std::ios::trunc);
    out << text;
}

std::string read()
{
    std::ifstream in("estudiante.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void withAnswers(const char* answers, void (*operation)())
{
    std::istringstream source(answers);
    auto* saved = std::cin.rdbuf(source.rdbuf());
    std::cin.clear();
    operation();
    std::cin.rdbuf(saved);
    std::cin.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The screen goes nowhere; the data file lives in a scratch directory.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    char dir[] = "/tmp/fuzz_record_fileXXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    write(text);
    withAnswers("", viewStudentRecords);
    withAnswers("1234\n", searchStudentRecord);
    withAnswers("1234\n", deleteStudentRecord);
    const std::string after = read();
    if (after != text) {
        if (!after.empty() && after.back() != '\n') {
            std::abort();
        }
        withAnswers("1234\n", deleteStudentRecord);
        if (read() != after) {
            std::abort();
        }
    }
    if (access("tempo.txt", F_OK) == 0) {
        std::abort();
    }
    return 0;
}
