/*
 * Appends text to the caller's string with control bytes rewritten as caret forms, appendShown
 * judging each byte as Windows-1252 through isControl, appendTypedShown only by isAsciiControl so
 * that multibyte characters stay whole.
 */
#include "visible_text.hpp"
#include "encoding.hpp"

namespace visible_text {

namespace {

constexpr unsigned char del = 0x7F;

bool isAsciiControl(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == del;
}

// ^X for an ASCII control (^? for DEL).
void appendCaret(std::string& out, unsigned char byte)
{
    out += '^';
    // Adding 0x40 turns ESC, 0x1B, into 0x5B, '['. DEL would give 0xBF, hence its own case.
    out += byte == del ? '?' : static_cast<char>(byte + 0x40);
}

} // namespace

bool isControl(unsigned char byte)
{
    if (byte < 0x80) {
        return isAsciiControl(byte);
    }
    // 0x80 becomes U+20AC, the euro, and counts as a character; 0x81 becomes U+0081, a control.
    const char32_t codePoint = encoding::toUnicode(byte);
    return codePoint >= 0x80 && codePoint <= 0x9F;
}

void appendShown(std::string& out, std::string_view text)
{
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (!isControl(byte)) {
            out += ch;
        } else if (byte < 0x80) {
            appendCaret(out, byte);
        } else {
            out += "M-";
            appendCaret(out, static_cast<unsigned char>(byte - 0x80));
        }
    }
}

void appendTypedShown(std::string& out, std::string_view typed)
{
    for (const char ch : typed) {
        const auto byte = static_cast<unsigned char>(ch);
        if (isAsciiControl(byte)) {
            appendCaret(out, byte);
        } else {
            out += ch;
        }
    }
}

} // namespace visible_text
