/*
 * Checks the console's question loops by feeding them typed text and comparing what they print.
 * dialogue() swaps the buffers of cin and cout for one step, and the tests compare the returned
 * text or count a marker in it. Prompts and errors are short markers such as "<" and "!", so the
 * output shows how often a reply was refused.
 */
#include "console.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Runs `step` with standard input taken from `typed`; returns what it wrote
// to standard output (the marks of the waits go straight to descriptor 1).
template <class Step>
std::string dialogue(const std::string& typed, Step step)
{
    std::istringstream source(typed);
    std::ostringstream shown;
    auto* savedIn = std::cin.rdbuf(source.rdbuf());
    auto* savedOut = std::cout.rdbuf(shown.rdbuf());
    step();
    // Both buffers go back before source and shown are destroyed, or cin and cout would point at
    // dead objects.
    std::cout.rdbuf(savedOut);
    std::cin.rdbuf(savedIn);
    std::cin.clear();
    return shown.str();
}

constexpr const char* question = "?";
constexpr const char* replyError = "\n\tError. Digite S o  N\t";

int count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

TEST(RepeatPasses, RunsWhileTheReplyIsSOrS)
{
    struct Case {
        const char* typed;
        int passes;
        int errors;
    };
    // Replies count as whole words, so "si" and "SI" are errors. In "x S", x is refused and S, on
    // the same line, starts the second pass.
    const Case cases[] = {
        {"N\n", 1, 0}, {"n\n", 1, 0}, {"s\nS\nn\n", 3, 0}, {"si\nSI\nN\n", 1, 2}, {"x S\nN\n", 2, 1},
    };
    for (const auto& c : cases) {
        int passes = 0;
        bool ended = false;
        const std::string shown =
            dialogue(c.typed, [&] { ended = repeatPasses(question, 0, 200, [&passes] { ++passes; }); });
        EXPECT_TRUE(ended) << c.typed;
        EXPECT_EQ(passes, c.passes) << c.typed;
        EXPECT_EQ(count(shown, question), c.passes) << c.typed;
        EXPECT_EQ(count(shown, replyError), c.errors) << c.typed;
    }
}

TEST(RepeatPasses, APassThatReturnsFalseEndsAtOnceWithoutTheQuestion)
{
    int passes = 0;
    bool ended = true;
    // Pass 1 returns true (1 < 2) and the first S asks for another; pass 2 returns false, so the
    // question is shown once.
    const std::string shown =
        dialogue("S\nS\nN\n", [&] { ended = repeatPasses(question, 0, 200, [&passes] { return ++passes < 2; }); });
    EXPECT_FALSE(ended);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(count(shown, question), 1);
}

TEST(ReadInRange, KeepsBothLimitsAndRefusesTheRest)
{
    int value = 0;
    // 0, 151 and abc cost one "!" each; the prompt "<" is not repeated.
    const std::string shown = dialogue("0\n151\nabc\n150\n", [&value] { value = readInRange("<", 1, 150, "!"); });
    EXPECT_EQ(value, 150);
    EXPECT_EQ(shown, "<!!!");
    EXPECT_EQ(dialogue("1\n", [&value] { value = readInRange("", 1, 150, ""); }), "");
    EXPECT_EQ(value, 1);
}

TEST(ReadValidatedText, AsksWithTheErrorTextUntilTheRuleHolds)
{
    std::string word;
    // x, fm and Mm are refused one by one, though x and fm share a line.
    const std::string shown =
        dialogue("x fm\nMm\nm\n", [&word] { word = readValidatedText("<", isGenderLetter, "!"); });
    EXPECT_EQ(word, "m");
    EXPECT_EQ(shown, "<!!!");
}

} // namespace
