// Numbers read from arbitrary input: every read ends, and a failed read
// leaves 0 and moves past the rest of its line.
#include "console.hpp"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

template <class T>
void readAll(const std::string& text)
{
    std::istringstream source(text);
    auto* saved = std::cin.rdbuf(source.rdbuf());
    std::cin.clear();
    for (int reads = 0; reads < 10000 && !std::cin.eof(); ++reads) {
        T value{};
        if (!readNumber(value) && value != 0) {
            std::abort();
        }
    }
    std::cin.rdbuf(saved);
    std::cin.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    readAll<int>(text);
    readAll<float>(text);
    readAll<double>(text);
    return 0;
}
