/*
 * Checks how numbers are read from standard input and, above all, what is left unread afterwards.
 * withInput() puts a string behind cin, runs one read and returns the remainder, which the tables
 * compare with the result and the stored value. A good number leaves the text right after it,
 * while a failed read drops its whole line.
 */
#include "console.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Runs `read` with standard input taken from `typed`; returns what is left.
template <class Read>
std::string withInput(const std::string& typed, Read read)
{
    std::istringstream source(typed);
    auto* saved = std::cin.rdbuf(source.rdbuf());
    read();
    std::string rest;
    // With '\0' as delimiter the line ends are kept and the rest comes in one piece. A stream
    // still in a failed state would yield nothing, so a non-empty rest after a refusal also proves
    // that the failure was cleared.
    std::getline(std::cin, rest, '\0');
    std::cin.rdbuf(saved);
    std::cin.clear();
    return rest;
}

TEST(ReadNumber, Integers)
{
    struct Case {
        const char* typed;
        bool ok;
        int value;
        const char* rest;
    };
    const Case cases[] = {
        {"12\n", true, 12, "\n"},       {"  -7 8\n", true, -7, " 8\n"},
        {"12abc\n", true, 12, "abc\n"}, {"abc\nnext\n", false, 0, "next\n"},
        {",5\n4\n", false, 0, "4\n"},   {"99999999999\n3\n", false, 0, "3\n"},
        {"4.5\n", true, 4, ".5\n"},
    };
    for (const auto& c : cases) {
        // Starts at -1 so that the 0 expected after a failure must have been written by the read.
        int value = -1;
        bool ok = false;
        const std::string rest = withInput(c.typed, [&] { ok = readNumber(value); });
        EXPECT_EQ(ok, c.ok) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(rest, c.rest) << c.typed;
    }
}

TEST(ReadNumber, FloatsUseThePointInEveryLocale)
{
    // The build's own Spanish locale, unless LOCPATH names others.
    setenv("LOCPATH", BUILD_LOCALES, 0);
    // The Spanish locale writes a decimal comma, yet "4,5" must still stop at the comma and give
    // 4.
    for (const char* locale : {"C", "es_ES.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        struct Case {
            const char* typed;
            bool ok;
            float value;
            const char* rest;
        };
        // 1e39 exceeds the largest float, about 3.4e38, and is refused like text.
        const Case cases[] = {
            {"4.5\n", true, 4.5f, "\n"},       {"4,5\n", true, 4.0f, ",5\n"}, {"1e3\n", true, 1000.0f, "\n"},
            {"1e39\n2\n", false, 0.0f, "2\n"}, {"nan\n", false, 0.0f, ""},
        };
        for (const auto& c : cases) {
            float value = -1;
            bool ok = false;
            const std::string rest = withInput(c.typed, [&] { ok = readNumber(value); });
            EXPECT_EQ(ok, c.ok) << locale << " " << c.typed;
            EXPECT_EQ(value, c.value) << locale << " " << c.typed;
            EXPECT_EQ(rest, c.rest) << locale << " " << c.typed;
        }
        std::ostringstream shown;
        // Output must ignore the locale too: a point for decimals and no grouping of thousands.
        shown << 4.5f << ' ' << 1234567.0;
        EXPECT_EQ(shown.str(), "4.5 1.23457e+06") << locale;
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(ReadValidated, AsksAgainUntilTheRuleHolds)
{
    int value = 0;
    // The rule refuses 0 and 151, the read itself refuses abc, and 150 is the upper limit. Its
    // line end stays unread.
    const std::string rest = withInput("0\nabc\n151\n150\nrest\n", [&] {
        value = readValidated<int>(
            "", [](int v) { return v > 0 && v <= 150; }, "", 0);
    });
    EXPECT_EQ(value, 150);
    EXPECT_EQ(rest, "\nrest\n");
}

} // namespace
