// The data files' numbers against the streams of the programs: read as
// formatted extraction reads them in the "C" locale (the same value to the
// bit, the same stream state and the same text left unread), written as the
// global locale writes them, for floats and doubles.
#include "record_numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iomanip>
#include <iterator>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one extraction from `text` gives: the value's bytes, the stream's
// state and what is left to read.
struct Read {
    std::string bits;
    bool failed;
    bool ended;
    std::string left;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out)
{
    *out << "bytes";
    for (const char byte : read.bits) {
        *out << ' ' << std::hex << (static_cast<unsigned>(byte) & 0xFF) << std::dec;
    }
    *out << (read.failed ? ", failed" : "") << (read.ended ? ", at the end" : "") << ", left \"" << read.left << '"';
}

template <class Float>
Read readFrom(std::istream& in, std::stringbuf& text)
{
    Float value = -7; // a value that no extraction stores
    in >> value;
    Read read{std::string(sizeof value, '\0'), in.fail(), in.eof(),
              text.str().substr(text.pubseekoff(0, std::ios::cur, std::ios::in))};
    std::memcpy(read.bits.data(), &value, sizeof value);
    return read;
}

template <class Float>
Read classic(const std::string& text)
{
    std::stringbuf buffer(text);
    std::istream in(&buffer);
    in.imbue(std::locale::classic());
    return readFrom<Float>(in, buffer);
}

template <class Float>
Read ours(const std::string& text)
{
    std::stringbuf buffer(text);
    record_frame::FileInput in(&buffer);
    return readFrom<Float>(in, buffer);
}

// Each of `inputs` read as a float and as a double.
void expectReadAlike(std::initializer_list<std::string> inputs)
{
    for (const std::string& text : inputs) {
        EXPECT_EQ(ours<float>(text), classic<float>(text)) << "float from \"" << text << "\"";
        EXPECT_EQ(ours<double>(text), classic<double>(text)) << "double from \"" << text << "\"";
    }
}

TEST(FileNumbers, ReadAsFormattedExtractionInTheCLocale)
{
    // Plain values, signs, leading blanks and zeros.
    expectReadAlike({"0", "4.5", "-4.5", "+4.5", "  \t\n 3.25 x", "\r\n7", "007.50", "-000", "-0", "+0.0", "0000001"});
    // Where the number stops.
    expectReadAlike(
        {"12abc", "4,5", "1.2.3", "5.", ".5", "-.5", "+.e1", "..5", "1e5.3", "3 4", "1\r\n", "1-2", "0x1A", "1f"});
    // Exponents.
    expectReadAlike({"1e5", "1E5", "1e+5", "1e-5", "2.5e3x", "1e", "1e+", "1e-", "1ex", "1e+x", "e5", ".e5", "0e5",
                     "1e5e6", "1e0005", "-1.5E-3 "});
    // No number at all.
    expectReadAlike({"", "   ", ".", "-", "+", "+-1", "--1", "inf", "-inf", "nan", "NAN", "infinity", "x1", "\x1a"});
    // Beyond the range, below it, at its edges.
    expectReadAlike({"1e39", "-1e39", "3.4028235e38", "3.4028236e38", "3.40282357e38", "1e309", "-1e309", "1e-39",
                     "1e-45", "1e-46", "-1e-46", "1e-320", "1e-400", "-1e-400", "0e99999", "0.0000e-99999"});
    // Exponents and mantissas of more digits than the types hold.
    expectReadAlike({"1e99999999999999999999", "123456789012345678901234567890", "16777217", "9007199254740993"});
    expectReadAlike({"0.000000000000000000000000000000000000000000000000001e60"});
    expectReadAlike({"100000000000000000000000000000000000000000e-3"});
    // Beyond a float's range by the mantissa's digits, against the exponent's sign.
    expectReadAlike(
        {"100000000000000000000000000000000000000000000000000e-5", "-0.0000000000000000000000000000001e-20"});
    // Beyond a float's range and within a double's: an exponent of two or three digits against the mantissa's zeros.
    expectReadAlike({"0." + std::string(109, '0') + "1e50", "0." + std::string(449, '0') + "1e500"});
    expectReadAlike({"1.00000000000000011102230246251565404236316680908203125", "0.1", "0.3"});
}

// `value` written by a stream in the global locale and by a FileOutput, with
// `format` applied to both.
template <class T>
void expectWrittenAlike(T value, void (*format)(std::ostream&))
{
    std::ostringstream global;
    format(global);
    global << value;
    std::stringbuf text;
    record_frame::FileOutput ours(&text);
    format(ours);
    ours << value;
    EXPECT_EQ(text.str(), global.str()) << "written from " << global.str();
}

TEST(FileNumbers, WrittenAsTheProgramsWriteThem)
{
    using Double = std::numeric_limits<double>;
    using Float = std::numeric_limits<float>;
    const double specials[] = {Double::max(),       Double::denorm_min(), Double::infinity(),
                               -Double::infinity(), Double::quiet_NaN(),  -Double::quiet_NaN()};
    std::vector<double> doubles = {0,       -0.0, 4.5,    -4.5,         3,     1.0 / 3, 2.0 / 3, 1e6, 999999.5, 123456,
                                   1234567, 1e-5, 0.0001, 1.2345678e-4, 1e300, -1e-300, 2.5e-5,  0.5, 1e21};
    doubles.insert(doubles.end(), std::begin(specials), std::end(specials));
    const float floats[] = {0.1f, 4.5f, 3.3f, 9.9999995f, 999999.5f, 1e-40f, 16777217.0f, Float::max(), -Float::min()};
    const auto plain = [](std::ostream&) {};
    const auto formats = {+plain, +[](std::ostream& out) { out << std::fixed << std::setprecision(1); },
                          +[](std::ostream& out) { out << std::setprecision(3); },
                          +[](std::ostream& out) { out << std::setw(9) << std::left; },
                          +[](std::ostream& out) { out << std::showpoint << std::uppercase; }};
    for (const auto format : formats) {
        for (const double value : doubles) {
            expectWrittenAlike(value, format);
        }
        for (const float value : floats) {
            expectWrittenAlike(value, format);
        }
    }
}

TEST(FileNumbers, LeaveTheRestForTheNextField)
{
    std::stringbuf buffer("2000 4.5Sobresaliente 12abc\n");
    record_frame::FileInput in(&buffer);
    int key = 0;
    float average = 0;
    std::string word;
    int count = 0;
    in >> key >> average >> word >> count;
    EXPECT_EQ(key, 2000);
    EXPECT_EQ(average, 4.5f);
    EXPECT_EQ(word, "Sobresaliente");
    EXPECT_EQ(count, 12);
    in >> word;
    EXPECT_EQ(word, "abc");
}

} // namespace
