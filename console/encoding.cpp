/*
 * Converts between Windows-1252 bytes and UTF-8 by way of Unicode code points. Encoding turns each
 * byte into a code point and writes that as one to three bytes. Decoding passes through
 * Utf8Decoder, which gathers a sequence over successive feed calls and looks the finished code
 * point up in the same table, searched backwards. That pending sequence is the only state kept
 * between calls.
 */
#include "encoding.hpp"

#include <cstring>

namespace encoding {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr char32_t upperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// There is no four-byte form because the only caller passes results of toUnicode, whose largest
// value is 0x2122. For example, 0x20AC becomes E2 82 AC.
void appendCodePoint(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isAscii(const char* codeset)
{
    // The match is exact and case-sensitive, and strcmp needs a non-null name, so convertsToUtf8
    // tests for null first.
    for (const char* name : {"ANSI_X3.4-1968", "ANSI_X3.4-1986", "ASCII", "US-ASCII", "646"}) {
        if (std::strcmp(codeset, name) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

char32_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        return upperControls[byte - 0x80];
    }
    return byte;
}

unsigned char fromUnicode(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    // The index is the byte's offset from 0x80: 0x0178, found at 31, gives 0x9F.
    for (unsigned i = 0; i < 32; ++i) {
        if (upperControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

void appendUtf8(std::string& out, std::string_view text)
{
    for (char c : text) {
        appendCodePoint(out, toUnicode(static_cast<unsigned char>(c)));
    }
}

std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

void Utf8Decoder::feed(unsigned char byte, std::string& out)
{
    if (need_ > 0) {
        if (isContinuation(byte)) {
            ++have_;
            codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
            if (have_ == need_) {
                // Each length has a least code point it may carry; C0 80 decodes to 0, below 0x80,
                // so the whole sequence gives one "?".
                const bool overlong = (need_ == 2 && codePoint_ < 0x80) || (need_ == 3 && codePoint_ < 0x800) ||
                                      (need_ == 4 && codePoint_ < 0x10000);
                const bool valid = !overlong && codePoint_ <= 0x10FFFF && (codePoint_ < 0xD800 || codePoint_ >= 0xE000);
                out += static_cast<char>(valid ? fromUnicode(codePoint_) : '?');
                have_ = 0;
                need_ = 0;
            }
            return;
        }
        // Cut short: dropped.
        have_ = 0;
        // Only the unfinished sequence is lost: the current byte goes on below as a fresh start,
        // so E2 41 still gives "A".
        need_ = 0;
    }
    if (byte < 0x80) {
        out += static_cast<char>(byte);
        return;
    }
    const std::size_t length = sequenceLength(byte);
    // ASCII has already returned, so length 1 here means a stray continuation byte or one from
    // 0xF8 up.
    if (length == 1) {
        out += '?';
        return;
    }
    // The shift leaves just the lead's payload bits: for length 3 the mask is 0x0F, so E2 starts
    // the code point at 2.
    codePoint_ = byte & (0x7F >> length);
    have_ = 1;
    need_ = length;
}

void Utf8Decoder::finish()
{
    have_ = 0;
    need_ = 0;
}

bool convertsToUtf8(const char* codeset, bool atTerminal)
{
    if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) {
        return true;
    }
    return atTerminal && (codeset == nullptr || isAscii(codeset));
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    appendUtf8(out, text);
    return out;
}

std::string fromUtf8(std::string_view text)
{
    std::string out;
    Utf8Decoder decoder;
    for (char c : text) {
        decoder.feed(static_cast<unsigned char>(c), out);
    }
    decoder.finish();
    return out;
}

} // namespace encoding
