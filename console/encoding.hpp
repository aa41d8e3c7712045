// Windows-1252 <-> UTF-8 conversion used at the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace encoding {

// The Unicode code point of a Windows-1252 byte. The five bytes that code
// page leaves undefined map to the C1 control of the same value, so every
// byte survives a round trip.
char32_t toUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page has none.
unsigned char fromUnicode(char32_t codePoint);

// Appends the UTF-8 form of every Windows-1252 byte of `text` to `out`.
void appendUtf8(std::string& out, std::string_view text);

// The length of the UTF-8 sequence that `lead` begins (1 for ASCII and for a
// byte that begins none).
std::size_t sequenceLength(unsigned char lead);
// Whether `byte` continues a UTF-8 sequence.
bool isContinuation(unsigned char byte);

// Decodes a UTF-8 byte stream into Windows-1252 bytes, one byte at a time, so
// a character split across two reads is still joined. No raw byte of a bad
// sequence comes out: a sequence cut short (what a terminal leaves when an
// erase takes one byte of a character) is dropped; a byte that begins no
// sequence, and an overlong, surrogate or out-of-range one, give "?".
class Utf8Decoder {
public:
    // Feeds one byte; appends the completed characters to `out`.
    void feed(unsigned char byte, std::string& out);
    // Drops what is pending (a sequence cut short by the end).
    void finish();

private:
    std::size_t have_ = 0;
    std::size_t need_ = 0;
    char32_t codePoint_ = 0;
};

// Whether text in a locale of `codeset` (null: the locale failed to load)
// converts to and from UTF-8: always under UTF-8; under ASCII (the C and
// POSIX locales, or a failed one) only at a terminal, which in practice
// speaks UTF-8; never under another single-byte codeset.
bool convertsToUtf8(const char* codeset, bool atTerminal);

// Whole-string helpers.
std::string toUtf8(std::string_view text);
std::string fromUtf8(std::string_view text);

} // namespace encoding
