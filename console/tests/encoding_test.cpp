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
        {0xA0, "\xC2\xA0"},     // no-break space, first after the upper block
        {0xFF, "\xC3\xBF"},     // y diaeresis, last of the page
        {0x80, "\xE2\x82\xAC"}, // euro
        {0x81, "\xC2\x81"},     // undefined in the page: kept as C1 control
        {0x82, "\xE2\x80\x9A"}, // single low-9 quotation mark
        {0x83, "\xC6\x92"},     // f hook
        {0x84, "\xE2\x80\x9E"}, // double low-9 quotation mark
        {0x85, "\xE2\x80\xA6"}, // ellipsis
        {0x86, "\xE2\x80\xA0"}, // dagger
        {0x87, "\xE2\x80\xA1"}, // double dagger
        {0x88, "\xCB\x86"},     // circumflex accent
        {0x89, "\xE2\x80\xB0"}, // per mille
        {0x8A, "\xC5\xA0"},     // S caron
        {0x8B, "\xE2\x80\xB9"}, // single left angle quotation mark
        {0x8C, "\xC5\x92"},     // OE ligature
        {0x8D, "\xC2\x8D"},     // undefined
        {0x8E, "\xC5\xBD"},     // Z caron
        {0x8F, "\xC2\x8F"},     // undefined
        {0x90, "\xC2\x90"},     // undefined
        {0x91, "\xE2\x80\x98"}, // left single quotation mark
        {0x92, "\xE2\x80\x99"}, // right single quotation mark
        {0x93, "\xE2\x80\x9C"}, // left double quotation mark
        {0x94, "\xE2\x80\x9D"}, // right double quotation mark
        {0x95, "\xE2\x80\xA2"}, // bullet
        {0x96, "\xE2\x80\x93"}, // en dash
        {0x97, "\xE2\x80\x94"}, // em dash
        {0x98, "\xCB\x9C"},     // small tilde
        {0x99, "\xE2\x84\xA2"}, // trade mark
        {0x9A, "\xC5\xA1"},     // s caron
        {0x9B, "\xE2\x80\xBA"}, // single right angle quotation mark
        {0x9C, "\xC5\x93"},     // oe ligature
        {0x9D, "\xC2\x9D"},     // undefined
        {0x9E, "\xC5\xBE"},     // z caron
        {0x9F, "\xC5\xB8"},     // Y diaeresis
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
    struct Case {
        const char* utf8;
        const char* text;
    };
    const Case cases[] = {
        {"\xE4\xB8\xAD", "?"},     // CJK
        {"\xF0\x9F\x98\x80", "?"}, // emoji
        {"Pe\xC3\xB1"
         "a",
         "Pe\xF1"
         "a"},                 // inside the page, between others
        {"\xC2\x80", "?"},     // C1 control whose byte holds the euro
        {"\xC2\x91", "?"},     // C1 control whose byte holds a quotation mark
        {"\xC2\x9F", "?"},     // C1 control whose byte holds Y diaeresis
        {"\xC4\x80", "?"},     // A macron, first after Latin-1
        {"\xE2\x80\x9F", "?"}, // double high-reversed-9, next to the page's quotes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encoding::fromUtf8(c.utf8), c.text) << c.utf8;
    }
}

TEST(Encoding, InvalidUtf8GivesNoRawByte)
{
    struct Case {
        const char* utf8;
        const char* text;
    };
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
        {"\xC1\xBF"
         "a",
         "?a"},                    // overlong DEL, two bytes
        {"\xE0\x80\x80", "?"},     // overlong NUL, three bytes
        {"\xE0\x83\xA9", "?"},     // overlong e acute, three bytes
        {"\xF0\x80\x80\x80", "?"}, // overlong NUL, four bytes
        {"\xF0\x82\x82\xAC", "?"}, // overlong euro, four bytes
        {"\xF0\x9F\x98"
         "a",
         "a"},                    // three bytes of four
        {"\xC3\xC3\xA9", "\xE9"}, // a lead cut short by another lead
        {"\xC3"
         "a\xA9",
         "a?"},                    // a continuation after the cut one is not joined to it
        {"\xC3\xA9\x80", "\xE9?"}, // a continuation after a whole character
        {"\xC2\x80\x93", "??"},    // the same after a C1 control
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encoding::fromUtf8(c.utf8), c.text) << c.utf8;
    }
}

TEST(Encoding, SplitCharacterIsJoinedAcrossFeeds)
{
    struct Case {
        const char* first;
        bool ended; // the input ended between the two reads
        const char* second;
        const char* text;
    };
    const Case cases[] = {
        {"\xC3", false, "\xA9", "\xE9"},
        {"\xE2\x80", false, "\x99", "\x92"},    // right single quotation mark
        {"\xF0\x9F", false, "\x98\x80", "?"},   // emoji
        {"\xC3", true, "\xA9", "?"},            // the end dropped the lead
        {"\xE2\x82", true, "\xAC", "?"},        // and two bytes of three
        {"\xE2\x82", true, "\xC3\xA9", "\xE9"}, // a whole character after the end
    };
    for (const auto& c : cases) {
        encoding::Utf8Decoder decoder;
        std::string out;
        for (const char* p = c.first; *p != '\0'; ++p) {
            decoder.feed(static_cast<unsigned char>(*p), out);
        }
        EXPECT_EQ(out, "") << c.first;
        if (c.ended) {
            decoder.finish();
        }
        for (const char* p = c.second; *p != '\0'; ++p) {
            decoder.feed(static_cast<unsigned char>(*p), out);
        }
        EXPECT_EQ(out, c.text) << c.first << c.second;
    }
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
