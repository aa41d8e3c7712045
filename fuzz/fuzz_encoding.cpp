// The terminal conversion both ways: every Windows-1252 text survives the
// round trip; any byte stream decodes to no more bytes than it has.
#include "encoding.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (encoding::fromUtf8(encoding::toUtf8(text)) != text) {
        std::abort();
    }
    if (encoding::fromUtf8(text).size() > text.size()) {
        std::abort();
    }
    return 0;
}
