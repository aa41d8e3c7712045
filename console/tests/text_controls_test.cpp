// The keys' escape sequences left out of typed text, and the visible form
// of control characters shown at a terminal.
#include "key_sequences.hpp"
#include "visible_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// What is kept of `typed`, fed in parts cut at `cut` (none past the end).
std::string kept(const std::string& typed, bool utf8 = true, std::size_t cut = std::string::npos)
{
    key_sequences::Reader reader(utf8);
    std::string text = typed;
    const std::size_t first = std::min(cut, text.size());
    const std::size_t keptFirst = key_sequences::keepText(reader, text.data(), first);
    const std::size_t keptRest = key_sequences::keepText(reader, text.data() + first, text.size() - first);
    return text.substr(0, keptFirst) + text.substr(first, keptRest);
}

TEST(KeySequences, KeysAreLeftOutWhole)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"\033[D\033[D\033[AAna\033OP\033[15~\n", "Ana\n"}, // arrows, F1 and F5 of xterm
        {"\033[1;5CPe\033[[A\n", "Pe\n"},                   // Ctrl-Right; the Linux console's F1
        {"\033[11@Ana\033[3~\033[5~\n", "Ana\n"},           // rxvt's Ctrl-Shift-F1; Delete, PgUp
        {"\033O a\033[[ b\n", "ab\n"},                      // a blank as the key's byte
        {"\033[?1;2c\033[2 qAna\n", "Ana\n"},               // "?" and a blank inside a sequence
        {"\033[200~Pe\303\261a\n", "Pe\303\261a\n"},        // a paste's markers
        {"\033[201~Perez\n", "Perez\n"},
        {"a\033b\033\xc3\xb1z\n", "az\n"},                       // Alt with a letter, with "ñ"
        {"\033 x\033\xe2\x82\xac\033\xc3\xb1\xb1\n", "x\xb1\n"}, // a blank, "€"; "ñ" and a stray byte
        {"\033\n", "\n"},                                        // Escape alone: the line end stays
        {"\033[12\n3\n", "\n3\n"},                               // a sequence cut by the line end
        {"\033O\tx", "\tx"},                                     // and by a tab
        {"\033[1\033[Bx", "x"},                                  // by another sequence
        {"\033O\033[Bx", "x"},
        {"\033\033x", "x"}, // Alt with Escape
        {"1\0332\n", "1\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kept(c.typed), c.kept) << c.typed;
    }
}

TEST(KeySequences, ASequenceGoesOnFromOneReadToTheNext)
{
    const std::string typed = "ab\033[15~cd\033\303\261e";
    for (std::size_t cut = 0; cut <= typed.size(); ++cut) {
        EXPECT_EQ(kept(typed, true, cut), "abcde") << cut;
    }
}

TEST(KeySequences, AltTakesOneByteWhereTextIsNotUtf8)
{
    EXPECT_EQ(kept("\033\xf1\xb1x", false), "\xb1x");
}

TEST(KeySequences, OverlongParametersEndTheSequence)
{
    EXPECT_EQ(kept("\033[" + std::string(40, '1') + "x"), std::string(8, '1') + "x");
}

TEST(KeySequences, PasteMarkers)
{
    EXPECT_TRUE(key_sequences::isPasteMarker("\033[200~"));
    EXPECT_TRUE(key_sequences::isPasteMarker("\033[201~"));
    EXPECT_FALSE(key_sequences::isPasteMarker("\033[20~"));
    EXPECT_FALSE(key_sequences::isPasteMarker("\033"));
}

std::string shown(const std::string& text)
{
    std::string out;
    visible_text::appendShown(out, text);
    return out;
}

TEST(VisibleText, ControlsAsCatShowsThem)
{
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"\033]2;titulo\a", "^[]2;titulo^G"},
        {"\033[2J\033[H", "^[[2J^[[H"},
        {std::string(1, '\0') + "\x01\x08\r\x1f\x7f", "^@^A^H^M^_^?"},
        {"\t\n", "\t\n"}, // the text's own layout
        {"\x81\x8d\x8f\x90\x9d", "M-^AM-^MM-^OM-^PM-^]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.text), c.shown);
    }
}

TEST(VisibleText, EveryOtherByteIsACharacter)
{
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const bool control =
            byte == 0x7f || byte == 0x81 || byte == 0x8d || byte == 0x8f || byte == 0x90 || byte == 0x9d;
        EXPECT_EQ(shown(text) != text, control) << byte;
    }
}

TEST(VisibleText, TypedBytesKeepEveryUpperByte)
{
    std::string out;
    visible_text::appendTypedShown(out, "\x01\xc2\x9d\xc3\xb1\t\x7f\n");
    EXPECT_EQ(out, "^A\xc2\x9d\xc3\xb1\t^?\n");
}

} // namespace
