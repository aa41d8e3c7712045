/*
 * Fixes the text that streams produce for floating-point values once the console's own number
 * output is installed in the global locale. One test covers negative NaN under the different
 * widths, fills and flags; the other checks that remaining values look as in the classic format.
 * Both work from tables and give each case a fresh stream, so that no flag, precision or fill
 * carries over to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

// A stream made after the console's set-up, as a program's own streams are.
template <class Format>
std::string written(Format format)
{
    std::ostringstream out;
    format(out);
    return out.str();
}

TEST(NumberFormat, NegativeNanKeepsItsSignInEveryField)
{
    // Streams made later get the console's number output, not the classic one.
    ASSERT_NE(&std::use_facet<std::num_put<char>>(std::locale()),
              &std::use_facet<std::num_put<char>>(std::locale::classic()));
    // Negation sets the sign bit of the NaN; the assertion after it stops the test if the platform
    // did not do so, as the table would then prove nothing.
    const double nan = -std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(std::signbit(nan));
    struct Case {
        void (*format)(std::ostream&, double);
        const char* text;
    };
    // With width 8 the four characters of "-nan" get four fills: before it by default, after it
    // with left, and between sign and letters with internal. A width of 2 is too small and cuts
    // nothing, and showpos adds no second sign.
    const Case cases[] = {
        {[](std::ostream& o, double v) { o << v; }, "-nan"},
        {[](std::ostream& o, double v) { o << static_cast<float>(v); }, "-nan"},
        {[](std::ostream& o, double v) { o << static_cast<long double>(v); }, "-nan"},
        {[](std::ostream& o, double v) { o << std::uppercase << v; }, "-NAN"},
        {[](std::ostream& o, double v) { o << std::fixed << std::setprecision(2) << v; }, "-nan"},
        {[](std::ostream& o, double v) { o << std::showpos << v; }, "-nan"},
        {[](std::ostream& o, double v) { o << std::setw(8) << std::setfill('*') << v; }, "****-nan"},
        {[](std::ostream& o, double v) { o << std::left << std::setw(8) << std::setfill('*') << v; }, "-nan****"},
        {[](std::ostream& o, double v) { o << std::internal << std::setw(8) << std::setfill('*') << v; }, "-****nan"},
        // The width is used up by the value, as with any number.
        {[](std::ostream& o, double v) { o << std::setw(6) << v << v; }, "  -nan-nan"},
        {[](std::ostream& o, double v) { o << std::setw(2) << v; }, "-nan"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        c.format(out, nan);
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(NumberFormat, OtherValuesInTheClassicFormat)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* general;
        const char* fixed2;
    };
    // The general form keeps six significant digits, so 1234567 becomes 1.23457e+06. With two
    // decimals, 0.125 and 0.375 are exact ties and go to the even digit, 0.12 and 0.38, while
    // 2.675 is stored slightly below its written value and gives 2.67. 2 to the power 70 is
    // printed with all its digits.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
        {-0.0, "-0", "-0.00"},
        {1e6, "1e+06", "1000000.00"},
        {1e-5, "1e-05", "0.00"},
        {0x1p70, "1.18059e+21", "1180591620717411303424.00"},
        {2.5e-300, "2.5e-300", "0.00"},
        {1234567.0, "1.23457e+06", "1234567.00"},
        {0.125, "0.125", "0.12"},
        {0.375, "0.375", "0.38"},
        {2.675, "2.675", "2.67"},
        {-4.5, "-4.5", "-4.50"},
        {1e20, "1e+20", "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written([&](std::ostream& o) { o << c.value; }), c.general) << c.general;
        EXPECT_EQ(written([&](std::ostream& o) { o << std::fixed << std::setprecision(2) << c.value; }), c.fixed2)
            << c.general;
    }
}

} // namespace
