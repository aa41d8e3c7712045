// The phrase and word readers of the string programs on arbitrary input:
// they end, and a phrase never holds the ".".
#include "console.hpp"
#include "readers.hpp"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string items[5];
    for (int kind = 0; kind < 2; ++kind) {
        std::istringstream source(text);
        auto* saved = std::cin.rdbuf(source.rdbuf());
        std::cin.clear();
        if (kind == 0) {
            string_frame::readPhrases(items, 5, string_frame::phrasePrompt);
            for (const auto& phrase : items) {
                if (phrase.find('.') != std::string::npos) {
                    std::abort();
                }
            }
        } else {
            string_frame::readWords(items, 5);
        }
        std::cin.rdbuf(saved);
        std::cin.clear();
    }
    return 0;
}
