/*
 * Feeds an input stream from a data file block by block while holding on to the text of the
 * current record, and collects written text in memory that grows as needed. toRecord() sets where
 * a record starts; refill() moves the text from there to the front of the buffer and reads more
 * behind it. A view from recordText() or recordLine() therefore holds only until the next refill.
 */
#include "record_buffers.hpp"

#include <cstring>

namespace record_frame {

namespace {

constexpr std::size_t sourceBlock = 1 << 16;

// The blanks of word and number extraction in the "C" locale.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

} // namespace

RecordSource::RecordSource(const char* fileName)
{
    // On purpose, not a slip: the managers open their file once more when the first open fails.
    if (!file_.open(fileName)) {
        file_.open(fileName);
    }
    // An empty get area makes the first read go through underflow() to refill().
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

RecordSource::~RecordSource()
{
    close();
}

bool RecordSource::refill()
{
    // Both offsets count from the record's start and are taken before resize(), which may move the
    // buffer. With 10 characters held, start_ 4 and the read position at 10, both are 6.
    const std::size_t kept = static_cast<std::size_t>(egptr() - eback()) - start_;
    const std::size_t read = static_cast<std::size_t>(gptr() - eback()) - start_;
    if (kept > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, kept);
    }
    start_ = 0;
    // The extra byte is for a held mark, put before a full block.
    buffer_.resize(kept + sourceBlock + 1);
    const std::size_t got = readBlock(buffer_.data() + kept);
    setg(buffer_.data(), buffer_.data() + read, buffer_.data() + kept + got);
    return got > 0;
}

// A block that ends with the mark gives it with the next block only: at the
// end of the file it is dropped.
std::size_t RecordSource::readBlock(char* at)
{
    std::size_t got = 0;
    // A block of nothing but the mark leaves got at 0; the loop reads on, since 0 would tell the
    // caller that the file has ended.
    while (got == 0) {
        const std::size_t held = markHeld_ ? 1 : 0;
        const std::size_t fresh = file_.read(at + held, sourceBlock);
        if (fresh == 0) {
            markHeld_ = false;
            return 0;
        }
        if (markHeld_) {
            at[0] = data_file::endOfFileMark;
        }
        got = held + fresh;
        markHeld_ = at[got - 1] == data_file::endOfFileMark;
        if (markHeld_) {
            --got;
        }
    }
    return got;
}

RecordSource::int_type RecordSource::underflow()
{
    if (gptr() == egptr() && !refill()) {
        return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
}

bool RecordSource::toRecord()
{
    while (true) {
        // Moving the start along with each blank lets a refill here drop all that was read.
        start_ = static_cast<std::size_t>(gptr() - eback());
        if (gptr() == egptr() && !refill()) {
            return false;
        }
        if (!isBlank(*gptr())) {
            return true;
        }
        gbump(1);
    }
}

std::string_view RecordSource::recordText() const
{
    return {eback() + start_, static_cast<std::size_t>(gptr() - eback()) - start_};
}

std::string_view RecordSource::recordLine()
{
    std::size_t searched = 0;
    while (true) {
        const char* from = eback() + start_;
        const std::size_t size = static_cast<std::size_t>(egptr() - from);
        const void* end = std::memchr(from + searched, '\n', size - searched);
        if (end != nullptr) {
            return {from, static_cast<std::size_t>(static_cast<const char*>(end) - from) + 1};
        }
        // Still right after a refill, because it counts from the record's start; only the pointers
        // must be taken again.
        searched = size;
        if (!refill()) {
            return {};
        }
    }
}

// A record that spans lines has a "\n" before its "\r\n".
bool RecordSource::crLfEndsRecord()
{
    // For "7 Ana\r\n" the line has 7 characters and the text read has 5.
    return recordLine().size() == recordText().size() + 2;
}

void RecordSource::skip(std::size_t count)
{
    setg(eback(), gptr() + count, egptr());
}

LineText::LineText() : buffer_(256, '\0')
{
    clear();
}

LineText::int_type LineText::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    const std::size_t used = static_cast<std::size_t>(pptr() - pbase());
    buffer_.resize(buffer_.size() * 2);
    // setp() puts the write position back at the start, so the count of used characters restores
    // it: a full 256 grows to 512 and writing goes on at 256.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(used));
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

} // namespace record_frame
