/*
 * Pins down the conversion between the programs' single-byte code page and UTF-8, in both
 * directions. The tests go from whole ranges of bytes to chosen characters, then to input that has
 * no counterpart in the page or is malformed. The last two cover a decoder that keeps its state
 * between bytes and the choice of whether output is converted at all.
 */
#include "encoding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string byteString(int byte)
{
    return std::string(1, static_cast<char>(byte));
}

TEST(Encoding, EveryUpperByteRoundTrips)
{
    for (int byte = 128; byte < 256; ++byte) {
        const std::string utf8 = encoding::toUtf8(byteString(byte));
        // A character above 127 takes at least two bytes in UTF-8, so a byte passed through
        // unconverted would fail here.
        EXPECT_GE(utf8.size(), 2u) << byte;
        EXPECT_EQ(encoding::fromUtf8(utf8), byteString(byte)) << byte;
    }
}

TEST(Encoding, KnownCharacters)
{
    struct Case {
        int byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0xE1, "\xC3\xA1"},     // a acute
        {0xF1, "\xC3\xB1"},     // n tilde
        {0xD3, "\xC3\x93"},     // O acute
        {0xB0, "\xC2\xB0"},     // degree
        {0xBF, "\xC2\xBF"},     // inverted question mark
        {0x96, "\xE2\x80\x93"}, // en dash
        {0x80, "\xE2\x82\xAC"}, // euro
        {0x81, "\xC2\x81"},     // undefined in the page: kept as C1 control
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encoding::toUtf8(byteString(c.byte)), c.utf8) << c.byte;
        EXPECT_EQ(encoding::fromUtf8(c.utf8), byteString(c.byte)) << c.byte;
    }
}

TEST(Encoding, AsciiPassesUnchanged)
{
    // Built as a std::string because byte 0 comes first: a C string would end there and compare as
    // empty.
    std::string all;
    for (int byte = 0; byte < 128; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(encoding::toUtf8(all), all);
    EXPECT_EQ(encoding::fromUtf8(all), all);
}

TEST(Encoding, CharactersOutsideThePageBecomeQuestionMarks)
{
    EXPECT_EQ(encoding::fromUtf8("\xE4\xB8\xAD"), "?");     // CJK
    EXPECT_EQ(encoding::fromUtf8("\xF0\x9F\x98\x80"), "?"); // emoji
    // The literal is split because "a" is a hexadecimal digit and would be taken into the \xB1
    // escape.
    EXPECT_EQ(encoding::fromUtf8("Pe\xC3\xB1"
                                 "a"),
              "Pe\xF1"
              "a");
}

TEST(Encoding, InvalidUtf8GivesNoRawByte)
{
    struct Case {
        const char* utf8;
        const char* text;
    };
    // A sequence cut short vanishes, and the character that interrupts it is kept: E2 82 followed
    // by "a" leaves just "a". A byte that can start nothing, or a complete but forbidden sequence,
    // gives a single "?", even for the four bytes F4 90 80 80.
    const Case cases[] = {
        {"Pe\xC3na", "Pena"}, // a lead byte whose rest was erased
        {"Pe\xE2\x82"
         "a",
         "Pea"},          // two bytes of three
        {"\xE2\x80", ""}, // cut short by the end
        {"\x80", "?"},    // lone continuation
        {"\xFF"
         "a",
         "?a"},                    // begins no sequence
        {"\xC0\x80", "?"},         // overlong
        {"\xED\xA0\x80", "?"},     // surrogate
        {"\xF4\x90\x80\x80", "?"}, // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encoding::fromUtf8(c.utf8), c.text) << c.utf8;
    }
}

TEST(Encoding, SplitCharacterIsJoinedAcrossFeeds)
{
    encoding::Utf8Decoder decoder;
    std::string out;
    // The lead byte is held back, so out stays empty until the second byte completes the
    // character: 3 * 64 + 0x29 = 0xE9.
    decoder.feed(0xC3, out);
    EXPECT_EQ(out, "");
    decoder.feed(0xA9, out);
    EXPECT_EQ(out, "\xE9");
}

TEST(Encoding, ConversionByCodesetAndTerminal)
{
    struct Case {
        const char* codeset;
        bool atTerminal;
        bool converts;
    };
    // UTF-8 converts in both situations; plain ASCII (ANSI_X3.4-1968) and an unknown codeset only
    // at a terminal; the single-byte codesets listed do not convert.
    const Case cases[] = {
        {"UTF-8", false, true},           {"UTF-8", true, true},   {"ANSI_X3.4-1968", true, true},
        {"ANSI_X3.4-1968", false, false}, {nullptr, true, true},   {nullptr, false, false},
        {"ISO-8859-1", true, false},      {"CP1252", true, false}, {"ISO-8859-15", false, false},
    };
    for (const auto& c : cases) {
        // A null codeset is replaced in the message, since streaming a null char pointer is
        // undefined.
        EXPECT_EQ(encoding::convertsToUtf8(c.codeset, c.atTerminal), c.converts)
            << (c.codeset != nullptr ? c.codeset : "(failed)") << " " << c.atTerminal;
    }
}

} // namespace
