// The record store on a two-field record (an integer key and a word): each
// test runs in a new directory of its own, made the working directory.
// "Another program" is a write to the data file between two steps, or an
// append while the store writes a record; a failing disk is an open or a
// read of the data file that fails.
#include "record_buffers.hpp"
#include "record_store.hpp"
#include "work_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace disk {

const char* const dataFile = "pairs.txt";

// The opens of the data file (counted from 1 while the list is not empty)
// that fail with EIO, and the offset from which every read of it fails with
// EIO (negative: none).
std::vector<int> failedOpens;
int opens = 0;
off_t readsFailFrom = -1;
// Whether the working directory refuses to be opened (a drop box), so that
// its lock cannot be taken.
bool directoryRefused = false;

bool isDataFile(int fd)
{
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::stat(dataFile, &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The disk healthy again.
void heal()
{
    failedOpens.clear();
    opens = 0;
    readsFailFrom = -1;
    directoryRefused = false;
}

} // namespace disk

extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (disk::directoryRefused && std::strcmp(path, ".") == 0) {
        errno = EACCES;
        return -1;
    }
    if (!disk::failedOpens.empty() && std::strcmp(path, disk::dataFile) == 0) {
        ++disk::opens;
        if (std::find(disk::failedOpens.begin(), disk::failedOpens.end(), disk::opens) != disk::failedOpens.end()) {
            errno = EIO;
            return -1;
        }
    }
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" ssize_t read(int fd, void* into, size_t size)
{
    if (disk::readsFailFrom >= 0 && disk::isDataFile(fd)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= disk::readsFailFrom) {
            errno = EIO;
            return -1;
        }
        size = std::min(size, static_cast<size_t>(disk::readsFailFrom - at));
    }
    return ::syscall(SYS_read, fd, into, size);
}

namespace {

using record_frame::Records;
using record_frame::Rewrite;
using record_frame::Saved;
using record_frame::Scan;

int key = 0;
std::string word;

// Another program that appends `line` to the data file each time the store
// writes the record with the key `key` (as a copy compares or writes it),
// `times` times.
struct Overtaking {
    int key = 0;
    int times = 0;
    std::string line;
} overtaking;

bool readPair(std::istream& in)
{
    return static_cast<bool>(in >> key >> word);
}

void writePair(std::ostream& out)
{
    out << key << ' ' << word << '\n';
    if (overtaking.times > 0 && key == overtaking.key) {
        --overtaking.times;
        std::ofstream(disk::dataFile, std::ios::binary | std::ios::app) << overtaking.line;
    }
}

const Records pairs = {disk::dataFile, readPair, writePair, [] { return std::to_string(key); }};

// Memory beyond 1 GiB more than the test had when it began fails to be
// had: a buffer that grows without end fails the test rather than take the
// machine's memory.
class MemoryCap {
public:
    MemoryCap()
    {
        ::getrlimit(RLIMIT_AS, &old_);
        long long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit cap = old_;
        cap.rlim_cur = std::min(old_.rlim_max, static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + (1LL << 30)));
        ::setrlimit(RLIMIT_AS, &cap);
    }
    ~MemoryCap() { ::setrlimit(RLIMIT_AS, &old_); }
    MemoryCap(const MemoryCap&) = delete;
    MemoryCap& operator=(const MemoryCap&) = delete;

private:
    rlimit old_{};
};

class RecordStore : public WorkDirectory {
protected:
    void TearDown() override
    {
        disk::heal();
        overtaking = {};
        WorkDirectory::TearDown();
    }
    static void write(const std::string& text) { WorkDirectory::write(pairs.fileName, text); }
    static std::string contents() { return WorkDirectory::contents(pairs.fileName); }

    MemoryCap cap_;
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

// A record's line end as a copy takes it: "\n", or "\r\n" where the disk
// holds each "\n" so, right after the record's last field.
TEST_F(RecordStore, ASourceSeesTheLineEndRightAfterARecord)
{
    struct Case {
        const char* text;
        bool lineEnd;     // "\n" follows
        bool crLfLineEnd; // "\n" or "\r\n" follows
    };
    // The last a record over two lines.
    const Case cases[] = {
        {"1 a\n2 b\n", true, true},  {"1 a\r\n2 b\n", false, true}, {"1 a", false, false},      {"1 a\r", false, false},
        {"1 a\r\r\n", false, false}, {"1 a \r\n", false, false},    {"1\na\r\n", false, false},
    };
    for (const auto& c : cases) {
        write(c.text);
        for (const bool crLf : {false, true}) {
            record_frame::RecordSource source(pairs.fileName);
            std::istream in(&source);
            ASSERT_TRUE(source.toRecord());
            ASSERT_TRUE(readPair(in));
            EXPECT_EQ(source.lineEndFollows(crLf), crLf ? c.crLfLineEnd : c.lineEnd) << c.text << crLf;
        }
    }
}

// A file that fails to open is opened once more (and one that opens, once).
TEST_F(RecordStore, AFileThatDoesNotOpenIsTriedOnceMore)
{
    using record_frame::Search;
    struct Case {
        std::vector<int> failedOpens;
        Search search;
    };
    const Case cases[] = {{{1}, Search::Found}, {{2}, Search::Found}, {{1, 2}, Search::Broken}};
    write("1 a\n2 b\n");
    for (const auto& c : cases) {
        disk::heal();
        disk::failedOpens = c.failedOpens;
        EXPECT_EQ(record_frame::findKey(pairs, "2"), c.search) << c.failedOpens.size() << c.failedOpens[0];
    }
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

// A delete of `cod` on `before`: the file written as `asked` (when not
// empty) by another program while the key was asked, then answered, then
// written as `meanwhile` (when not empty), then replaced.
struct RewriteCase {
    const char* name;
    std::string before;
    std::string meanwhile;
    const char* cod;
    Saved saved;
    std::string after;
    std::string asked = {};
};

// The source reads blocks of 64 KiB: a record line that fills the first
// block to its last byte but `left`.
std::string firstBlockBut(const std::string& before, std::size_t left)
{
    return "1 " + std::string(65'536 - before.size() - left - 3, 'x') + "\n";
}

TEST_F(RecordStore, ADeleteAppliesItsAnswersOnlyToTheRecordsAnswered)
{
    const std::string filled = firstBlockBut("2 b\n", 1);
    // The mark held back from the first block, then a full block read after it.
    const std::string marked = "2 b\n1 " + std::string(65'536 - 7, 'x') + "\x1ay\n3 " + std::string(65'536, 'z') + "\n";
    const RewriteCase cases[] = {
        {"every record with the key", "1 a\n2 b\n1 c\n3 d", "", "1", Saved::Done, "2 b\n3 d\n"},
        {"lines rebuilt in the record format", "2  b\n007 g\n3\tc\n1 a\n", "", "1", Saved::Done, "2 b\n7 g\n3 c\n"},
        {"lines ended by CR LF", "1 a\r\n2 b\r\n", "", "2", Saved::Done, "1 a\n"},
        {"two records on one line", "1 a 2 b\n3 c\n", "", "2", Saved::Done, "1 a\n3 c\n"},
        {"a record line over 256 bytes", "1 " + std::string(300, 'x') + "\n2 b\n", "", "2", Saved::Done,
         "1 " + std::string(300, 'x') + "\n"},
        {"a record begun at the last byte of a block", "2 b\n" + filled + "5 e\n", "", "5", Saved::Done,
         "2 b\n" + filled},
        {"a Ctrl-Z in a word at the end of a block", marked, "", "2", Saved::Done, marked.substr(4)},
        {"key not there", "1 a\n2 b\n", "", "5", Saved::Done, "1 a\n2 b\n"},
        {"another record added meanwhile", "1 a\n2 b\n", "1 a\n2 b\n3 c\n", "2", Saved::Done, "1 a\n3 c\n"},
        {"a line put before the others", "1 a\n2 b\n", "007 z\n1 a\n2 b\n", "2", Saved::Done, "7 z\n1 a\n"},
        {"a line put before the others while the key was asked", "1 a\n2 b\n", "", "2", Saved::Done, "7 z\n1 a\n",
         "007 z\n1 a\n2 b\n"},
        {"the record answered changed", "1 a\n2 b\n", "1 a\n2 xy\n", "2", Saved::Outdated, "1 a\n2 xy\n"},
        {"another record with the key", "1 a\n2 b\n", "1 a\n2 b\n2 c\n", "2", Saved::Outdated, "1 a\n2 b\n2 c\n"},
        {"the record answered removed", "1 a\n2 b\n", "1 a\n", "2", Saved::Outdated, "1 a\n"},
        {"a record broken meanwhile", "1 a\n2 b\n", "1 a\n2 b\n3", "2", Saved::Broken, "1 a\n2 b\n3"},
    };
    for (const auto& c : cases) {
        write(c.before);
        Rewrite rewrite(pairs);
        ASSERT_TRUE(rewrite.readsCompletely()) << c.name;
        if (!c.asked.empty()) {
            write(c.asked);
        }
        rewrite.answer(c.cod, [] { return false; });
        if (!c.meanwhile.empty()) {
            write(c.meanwhile);
        }
        EXPECT_EQ(rewrite.replace(), c.saved) << c.name;
        EXPECT_EQ(contents(), c.after) << c.name;
        EXPECT_FALSE(fs::exists("tempo.txt")) << c.name;
        // The blocks that the delete then shows.
        for (std::size_t index = 0; index < rewrite.answered(); ++index) {
            key = 0;
            rewrite.readAnswered(index);
            EXPECT_EQ(std::to_string(key), c.cod) << c.name;
        }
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

// What happens to the file during the copy itself: another program's line
// appended (the copy is made again, three times at most, or refused when
// the line has the key) or a read error.
TEST_F(RecordStore, ACopyTakesInWhatHappensToTheFileMeanwhile)
{
    struct Case {
        const char* name;
        const char* before;
        Overtaking another;
        off_t readsFailFrom;
        Saved saved;
        const char* after;
    };
    const char* const before = "1 a\n2 b\n3 c\n";
    const Case cases[] = {
        {"a line appended during one copy", before, {2, 1, "9 z\n"}, -1, Saved::Done, "1 a\n3 c\n9 z\n"},
        {"a line appended during two copies", before, {2, 2, "9 z\n"}, -1, Saved::Done, "1 a\n3 c\n9 z\n9 z\n"},
        {"a line appended during each of three copies",
         before,
         {2, 3, "9 z\n"},
         -1,
         Saved::Overtaken,
         "1 a\n2 b\n3 c\n9 z\n9 z\n9 z\n"},
        {"a line with the key appended", before, {2, 1, "2 y\n"}, -1, Saved::Outdated, "1 a\n2 b\n3 c\n2 y\n"},
        // The mark is then a byte of the last word.
        {"a line appended after a final Ctrl-Z read as the end",
         "2 b\n1 a\x1a",
         {1, 1, "\n9 z\n"},
         -1,
         Saved::Done,
         "1 a\x1a\n9 z\n"},
        {"a read error at the start of a line", before, {}, 4, Saved::Broken, before},
        {"a read error right after a record", before, {}, 3, Saved::Broken, before},
        {"a read error within a record", before, {}, 6, Saved::Broken, before},
    };
    for (const auto& c : cases) {
        write(c.before);
        Rewrite rewrite(pairs);
        ASSERT_TRUE(rewrite.readsCompletely()) << c.name;
        rewrite.answer("2", [] { return false; });
        overtaking = c.another;
        disk::readsFailFrom = c.readsFailFrom;
        EXPECT_EQ(rewrite.replace(), c.saved) << c.name;
        disk::heal();
        EXPECT_EQ(contents(), c.after) << c.name;
        EXPECT_FALSE(fs::exists("tempo.txt")) << c.name;
    }
}

// Files of one byte: read as they stand, and an add appended after them.
TEST_F(RecordStore, AOneByteFileIsReadAsItStands)
{
    using record_frame::Search;
    struct Case {
        const char* text;
        Search search;
        const char* appended; // after an add of "5 new"
    };
    const Case cases[] = {
        {"\n", Search::Missing, "\n5 new\n"},
        {" ", Search::Missing, " \n5 new\n"},
        {"\x1a", Search::Missing, "5 new\n"},
        {"7", Search::Broken, nullptr},
    };
    for (const auto& c : cases) {
        write(c.text);
        data_file::Stamp checked;
        ASSERT_EQ(record_frame::findKey(pairs, "5", checked), c.search) << c.text;
        EXPECT_EQ(Rewrite(pairs).readsCompletely(), c.search != Search::Broken) << c.text;
        if (c.appended != nullptr) {
            key = 5;
            word = "new";
            EXPECT_EQ(record_frame::appendRecord(pairs, "5", checked), Saved::Done) << c.text;
            EXPECT_EQ(contents(), c.appended) << c.text;
        }
    }
}

// Record lines around the first sizes of the store's line buffer (256, 512
// bytes) and beyond a source's block, added and then modified.
TEST_F(RecordStore, ARecordLineOfAnyLengthIsWrittenWhole)
{
    for (const std::size_t length : {255u, 256u, 257u, 513u, 70'000u}) {
        const std::string added = std::string(length - 3, 'w');
        write("1 a\n");
        data_file::Stamp checked;
        ASSERT_EQ(record_frame::findKey(pairs, "5", checked), record_frame::Search::Missing);
        key = 5;
        word = added;
        EXPECT_EQ(record_frame::appendRecord(pairs, "5", checked), Saved::Done) << length;
        EXPECT_EQ(contents(), "1 a\n5 " + added + "\n") << length;
        Rewrite rewrite(pairs);
        ASSERT_TRUE(rewrite.readsCompletely()) << length;
        rewrite.answer("5", [] {
            word += "v";
            return true;
        });
        EXPECT_EQ(rewrite.replace(), Saved::Done) << length;
        EXPECT_EQ(contents(), "1 a\n5 " + added + "v\n") << length;
    }
}

TEST_F(RecordStore, AnAppendRefusesAKeyAddedMeanwhile)
{
    struct Case {
        const char* meanwhile;
        bool lockable; // the directory can be opened for its lock
        Saved saved;
        const char* after;
    };
    const Case cases[] = {
        {"", true, Saved::Done, "1 a\n5 new\n"},
        {"1 a\n3 c\n", true, Saved::Done, "1 a\n3 c\n5 new\n"},
        {"1 a\n5 other\n", true, Saved::Outdated, "1 a\n5 other\n"},
        {"1 a\nx\n", true, Saved::Broken, "1 a\nx\n"},
        // Without the lock nothing is written, whatever the file holds.
        {"1 a\n5 other\n", false, Saved::Failed, "1 a\n5 other\n"},
        {"1 a\nx\n", false, Saved::Failed, "1 a\nx\n"},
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
        disk::directoryRefused = !c.lockable;
        EXPECT_EQ(record_frame::appendRecord(pairs, "5", checked), c.saved) << c.meanwhile;
        disk::heal();
        EXPECT_EQ(contents(), c.after) << c.meanwhile;
    }
}

} // namespace
