// The record store on a two-field record (an integer key and a word): each
// test runs in a new directory of its own, made the working directory.
// "Another program" is a write to the data file between two steps.
#include "record_buffers.hpp"
#include "record_store.hpp"
#include "work_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using record_frame::Records;
using record_frame::Rewrite;
using record_frame::Saved;
using record_frame::Scan;

int key = 0;
std::string word;

bool readPair(std::istream& in)
{
    return static_cast<bool>(in >> key >> word);
}

void writePair(std::ostream& out)
{
    out << key << ' ' << word << '\n';
}

const Records pairs = {"pairs.txt", readPair, writePair, [] { return std::to_string(key); }};

class RecordStore : public WorkDirectory {
protected:
    static void write(const std::string& text) { WorkDirectory::write(pairs.fileName, text); }
    static std::string contents() { return WorkDirectory::contents(pairs.fileName); }
};

// How a scan of `text` ends, after how many records.
std::pair<Scan, int> scanOf(const std::string& text)
{
    std::istringstream in(text);
    int records = 0;
    Scan scan;
    while ((scan = record_frame::nextRecord(pairs, in)) == Scan::Record) {
        ++records;
    }
    return {scan, records};
}

TEST(RecordScan, EndsCleanlyOrAtABrokenRecord)
{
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

TEST_F(RecordStore, ASourceKeepsARecordsTextAcrossItsBlocks)
{
    // The second record begins just before the end of the first block read.
    const std::string first = "1 " + std::string(65530, 'x');
    write(first + "\n22 bb\n3 c");
    record_frame::RecordSource source(pairs.fileName);
    std::istream in(&source);
    ASSERT_TRUE(source.toRecord());
    ASSERT_TRUE(readPair(in));
    EXPECT_EQ(source.recordText(), first);
    EXPECT_EQ(source.sgetc(), '\n');
    ASSERT_TRUE(source.toRecord());
    EXPECT_EQ(source.recordLine(), "22 bb\n");
    ASSERT_TRUE(readPair(in));
    EXPECT_EQ(source.recordText(), "22 bb");
    ASSERT_TRUE(source.toRecord());
    EXPECT_EQ(source.recordLine(), ""); // no line end follows
    ASSERT_TRUE(readPair(in));
    EXPECT_EQ(source.recordText(), "3 c");
    EXPECT_FALSE(source.toRecord());
    EXPECT_FALSE(source.failed());
}

TEST_F(RecordStore, AMissingFileReadsAsEmptyAndADirectoryFails)
{
    {
        record_frame::RecordSource source(pairs.fileName);
        EXPECT_FALSE(source.toRecord());
        EXPECT_FALSE(source.failed());
    }
    fs::create_directory(pairs.fileName);
    record_frame::RecordSource source(pairs.fileName);
    EXPECT_FALSE(source.toRecord());
    EXPECT_TRUE(source.failed());
    EXPECT_FALSE(Rewrite(pairs).readsCompletely());
}

TEST_F(RecordStore, FindKeyStopsAtTheFirstMatchOrABrokenRecord)
{
    using record_frame::Search;
    write("1 a\n2 b\n2 c\nx\n3 d\n");
    ASSERT_EQ(record_frame::findKey(pairs, "2"), Search::Found);
    EXPECT_EQ(word, "b");
    EXPECT_EQ(record_frame::findKey(pairs, "3"), Search::Broken);
    write("1 a\n2 b\n");
    EXPECT_EQ(record_frame::findKey(pairs, "20"), Search::Missing);
}

// The old end-of-file mark, Ctrl-Z, as the very last byte is the end of the
// text; anywhere else it is a byte of a record that does not read.
TEST_F(RecordStore, AFinalCtrlZIsTheEndOfTheFile)
{
    struct Case {
        std::string text;
        Scan end;
        int records;
    };
    // Blanks that fill the source's first block of 65,536 bytes, after "1 a\n".
    const std::string block(65'532, ' ');
    const Case cases[] = {
        {"1 a\n2 b\n\x1a", Scan::End, 2},
        {"1 a\n2 b\x1a", Scan::End, 2},
        {"\x1a", Scan::End, 0},
        {"1 a\n" + block + "\x1a", Scan::End, 1},           // the mark alone in the second block
        {"1 a\n" + block.substr(1) + "\x1a", Scan::End, 1}, // the mark ends the first block
        {"1 a\n" + block.substr(1) +
             "\x1a"
             "2 b",
         Scan::Broken, 1},
        {"1 a\n\x1a\x1a", Scan::Broken, 1},
        {"1 a\n\x1a\n2 b\n", Scan::Broken, 1},
        {"1 a\n2 b\n\x1a\n", Scan::Broken, 2},
    };
    for (const auto& c : cases) {
        write(c.text);
        record_frame::RecordSource source(pairs.fileName);
        std::istream in(&source);
        int records = 0;
        Scan scan;
        while ((scan = record_frame::nextRecord(pairs, in)) == Scan::Record) {
            ++records;
        }
        EXPECT_EQ(scan, c.end) << c.text.size();
        EXPECT_EQ(records, c.records) << c.text.size();
    }
}

// A delete of `cod` on `before`: answered, then the file written as
// `meanwhile` (when not empty) by another program, then replaced.
struct RewriteCase {
    const char* name;
    const char* before;
    const char* meanwhile;
    const char* cod;
    Saved saved;
    const char* after;
};

TEST_F(RecordStore, ADeleteAppliesItsAnswersOnlyToTheRecordsAnswered)
{
    const RewriteCase cases[] = {
        {"every record with the key", "1 a\n2 b\n1 c\n3 d", "", "1", Saved::Done, "2 b\n3 d\n"},
        {"lines rebuilt in the record format", "2  b\n007 g\n1 a\n", "", "1", Saved::Done, "2 b\n7 g\n"},
        {"lines ended by CR LF", "1 a\r\n2 b\r\n", "", "2", Saved::Done, "1 a\n"},
        {"two records on one line", "1 a 2 b\n3 c\n", "", "2", Saved::Done, "1 a\n3 c\n"},
        {"key not there", "1 a\n2 b\n", "", "5", Saved::Done, "1 a\n2 b\n"},
        {"another record added meanwhile", "1 a\n2 b\n", "1 a\n2 b\n3 c\n", "2", Saved::Done, "1 a\n3 c\n"},
        {"a line put before the others", "1 a\n2 b\n", "007 z\n1 a\n2 b\n", "2", Saved::Done, "7 z\n1 a\n"},
        {"the record answered changed", "1 a\n2 b\n", "1 a\n2 xy\n", "2", Saved::Outdated, "1 a\n2 xy\n"},
        {"another record with the key", "1 a\n2 b\n", "1 a\n2 b\n2 c\n", "2", Saved::Outdated, "1 a\n2 b\n2 c\n"},
        {"the record answered removed", "1 a\n2 b\n", "1 a\n", "2", Saved::Outdated, "1 a\n"},
        {"a record broken meanwhile", "1 a\n2 b\n", "1 a\n2 b\n3", "2", Saved::Broken, "1 a\n2 b\n3"},
    };
    for (const auto& c : cases) {
        write(c.before);
        Rewrite rewrite(pairs);
        ASSERT_TRUE(rewrite.readsCompletely()) << c.name;
        rewrite.answer(c.cod, [] { return false; });
        if (*c.meanwhile != '\0') {
            write(c.meanwhile);
        }
        EXPECT_EQ(rewrite.replace(), c.saved) << c.name;
        EXPECT_EQ(contents(), c.after) << c.name;
        EXPECT_FALSE(fs::exists("tempo.txt")) << c.name;
    }
}

TEST_F(RecordStore, AModifyAnswersEachRecordWithTheKeyInTurn)
{
    write("1 a\n2 b\n1 c\n");
    Rewrite rewrite(pairs);
    ASSERT_TRUE(rewrite.readsCompletely());
    std::vector<std::string> asked;
    rewrite.answer("1", [&asked] {
        asked.push_back(word);
        word += "2";
        return true;
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(rewrite.answered(), 2u);
    rewrite.readAnswered(1);
    EXPECT_EQ(word, "c");
    EXPECT_EQ(rewrite.replace(), Saved::Done);
    EXPECT_EQ(contents(), "1 a2\n2 b\n1 c2\n");
}

TEST_F(RecordStore, AFileBrokenWhenAnsweredIsNotReplaced)
{
    write("1 a\n2");
    EXPECT_FALSE(Rewrite(pairs).readsCompletely());
    write("1 a\n2 b\n");
    Rewrite rewrite(pairs);
    ASSERT_TRUE(rewrite.readsCompletely());
    write("1 a\n2");
    rewrite.answer("1", [] { return false; });
    EXPECT_EQ(rewrite.answered(), 1u);
    EXPECT_EQ(rewrite.replace(), Saved::Broken);
    EXPECT_EQ(contents(), "1 a\n2");
}

TEST_F(RecordStore, AnAppendRefusesAKeyAddedMeanwhile)
{
    struct Case {
        const char* meanwhile;
        Saved saved;
        const char* after;
    };
    const Case cases[] = {
        {"", Saved::Done, "1 a\n5 new\n"},
        {"1 a\n3 c\n", Saved::Done, "1 a\n3 c\n5 new\n"},
        {"1 a\n5 other\n", Saved::Outdated, "1 a\n5 other\n"},
        {"1 a\nx\n", Saved::Broken, "1 a\nx\n"},
    };
    for (const auto& c : cases) {
        write("1 a\n");
        data_file::Stamp checked;
        ASSERT_EQ(record_frame::findKey(pairs, "5", checked), record_frame::Search::Missing);
        if (*c.meanwhile != '\0') {
            write(c.meanwhile);
        }
        key = 5;
        word = "new";
        EXPECT_EQ(record_frame::appendRecord(pairs, "5", checked), c.saved) << c.meanwhile;
        EXPECT_EQ(contents(), c.after) << c.meanwhile;
    }
}

} // namespace
