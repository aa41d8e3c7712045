#include "record_frame.hpp"
#include "student_file.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(RateAverage, BoundsOfTheRule)
{
    struct Case {
        float average;
        const char* rating;
    };
    const Case cases[] = {
        {0.0f, "Insuficiente"},  {2.9f, "Insuficiente"},  {2.9999f, "Insuficiente"}, {3.0f, "Aceptable"},
        {3.9f, "Aceptable"},     {3.99999f, "Aceptable"}, {4.0f, "Sobresaliente"},   {4.5f, "Sobresaliente"},
        {4.50001f, "Excelente"}, {4.6f, "Excelente"},     {5.0f, "Excelente"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rateAverage(c.average), c.rating) << c.average;
    }
    // Typed so close to 3 that it reads as the float 3.
    EXPECT_EQ(rateAverage(2.99999999f), "Aceptable");
}

// A two-field record to drive the frame's scan.
int key = 0;
std::string word;

bool readPair(std::istream& in)
{
    return static_cast<bool>(in >> key >> word);
}

const record_frame::RecordFile<int> pairs = {
    "pairs.txt", "", "",      "",       "",      "",      "",      "",      "",      "",
    "",          "", nullptr, readPair, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// How a scan of `text` ends, after how many records.
std::pair<record_frame::Scan, int> scanOf(const std::string& text)
{
    std::istringstream in(text);
    int records = 0;
    record_frame::Scan scan;
    while ((scan = record_frame::nextRecord(pairs, in)) == record_frame::Scan::Record) {
        ++records;
    }
    return {scan, records};
}

TEST(RecordScan, EndsCleanlyOrAtABrokenRecord)
{
    using record_frame::Scan;
    struct Case {
        const char* text;
        Scan end;
        int records;
    };
    const Case cases[] = {
        {"", Scan::End, 0},
        {"1 a\n2 b\n", Scan::End, 2},
        {"1 a\n2 b", Scan::End, 2},           // last line without a line end
        {"1 a\n2 b\n\n  \n", Scan::End, 2},   // trailing blank lines
        {"1 a\nx b\n3 c\n", Scan::Broken, 1}, // malformed key in the middle
        {"1 a\n2", Scan::Broken, 1},          // record cut short
    };
    for (const auto& c : cases) {
        const auto [end, records] = scanOf(c.text);
        EXPECT_EQ(end, c.end) << c.text;
        EXPECT_EQ(records, c.records) << c.text;
    }
}

} // namespace
