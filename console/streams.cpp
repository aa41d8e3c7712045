// The standard streams' buffers: the program's text out through the
// terminal's conversion, and one input path for both builds of the console.
#include "streams.hpp"
#include "codeset.hpp"
#include "console_build.hpp"
#include "encoding.hpp"
#include "keyboard.hpp"
#include "number_format.hpp"
#include "screen.hpp"
#include "terminal.hpp"
#include "visible_text.hpp"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>

namespace {

// Text of the program to descriptor 1 or 2: at a terminal its control
// characters in a visible form, and converted when the locale asks.
void emitText(int fd, const char* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    fd = console_build::textDescriptor(fd);
    terminal::noteOutput(fd, data[size - 1]);
    std::string_view text(data, size);
    std::string shown;
    if (terminal::isTerminal(fd)) {
        visible_text::appendShown(shown, text);
        text = shown;
    }
    if (terminal::convertsUtf8(fd)) {
        std::string converted;
        encoding::appendUtf8(converted, text);
        terminal::writeAll(fd, converted.data(), converted.size());
    } else {
        terminal::writeAll(fd, text.data(), text.size());
    }
}

class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int_type overflow(int_type ch) override
    {
        flushBuffer();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override
    {
        flushBuffer();
        return 0;
    }

private:
    void flushBuffer()
    {
        emitText(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
    }

    int fd_;
    char buffer_[4096];
};

// At exit, after the program's own text: the terminal as it was found.
void finishTerminal()
{
    std::cout.flush();
    std::cerr.flush();
    terminal::finish();
}

// The end of standard input ends the program: a line end, so the shell's
// prompt starts on a line of its own, then exit status 0.
[[noreturn]] void endOfInput()
{
    std::cout << '\n';
    std::cout.flush();
    std::exit(0);
}

// Reads typed input a block at a time and hands it to the stream a line at
// a time (what a block holds of a line when it ends inside one), decoded.
class InputBuffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        while (gptr() == egptr()) {
            if (!takeLine()) {
                return supplyLastLineEnd();
            }
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    // Makes the next line of the block the stream's text, reading a block
    // first when none is left; false at the end of input.
    bool takeLine()
    {
        if (taken_ == read_ && !readBlock()) {
            return false;
        }
        const char* line = raw_ + taken_;
        const std::size_t left = read_ - taken_;
        const void* lineEnd = std::memchr(line, '\n', left);
        const std::size_t size = lineEnd != nullptr ? static_cast<const char*>(lineEnd) - line + 1 : left;
        taken_ += size;
        console_build::inputTaken(line, size);
        text_.clear();
        decodeInto(line, size);
        lastChar_ = text_.empty() ? lastChar_ : text_.back();
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return true;
    }

    // Reads the next block of typed input; false at the end of input.
    bool readBlock()
    {
        const auto got = terminal::readTyped(raw_, sizeof raw_);
        if (got <= 0) {
            return false;
        }
        terminal::noteInput(raw_[got - 1]);
        taken_ = 0;
        read_ = static_cast<std::size_t>(got);
        return true;
    }

    void decodeInto(const char* raw, std::size_t size)
    {
        if (!terminal::convertsUtf8(0)) {
            text_.assign(raw, size);
            return;
        }
        for (std::size_t i = 0; i < size; ++i) {
            decoder_.feed(static_cast<unsigned char>(raw[i]), text_);
        }
    }

    // Input that ends without a line end is taken as if the line were
    // ended; once that is consumed, the end of input ends the program.
    int_type supplyLastLineEnd()
    {
        text_.clear();
        decoder_.finish();
        if (text_.empty() && lastChar_ == '\n') {
            endOfInput();
        }
        if (text_.empty() || text_.back() != '\n') {
            text_ += '\n';
        }
        lastChar_ = '\n';
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(*gptr());
    }

    // The last block read, and how much of it the stream has taken.
    char raw_[4096];
    std::size_t read_ = 0;
    std::size_t taken_ = 0;
    std::string text_;
    encoding::Utf8Decoder decoder_;
    char lastChar_ = '\n';
};

// The buffers live for the whole run and are never destroyed, so the
// streams stay usable while the program exits.
alignas(OutputBuffer) unsigned char outputStorage[sizeof(OutputBuffer)];
alignas(OutputBuffer) unsigned char errorStorage[sizeof(OutputBuffer)];
alignas(InputBuffer) unsigned char inputStorage[sizeof(InputBuffer)];

// Every stream, the standard ones and those made later, writes numbers alike.
void useNumberFormat()
{
    const std::locale numbers = number_format::classicNumbers();
    std::locale::global(numbers);
    std::cout.imbue(numbers);
    std::cerr.imbue(numbers);
    std::cin.imbue(numbers);
}

struct StreamSetup {
    StreamSetup()
    {
        terminal::setCodePage();
        console_build::start();
        useNumberFormat();
        std::cout.rdbuf(new (outputStorage) OutputBuffer(1));
        std::cerr.rdbuf(new (errorStorage) OutputBuffer(2));
        std::cin.rdbuf(new (inputStorage) InputBuffer());
        std::cin.tie(&std::cout);
        std::cerr.tie(&std::cout);
        std::cerr.setf(std::ios::unitbuf);
        std::atexit(finishTerminal);
    }

    std::ios_base::Init iostreams;
};

StreamSetup streamSetup;

} // namespace

// The leak checker of the sanitizer build: glibc keeps the names of the
// locale that setlocale and newlocale select for the whole run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

void selectLocale()
{
    std::setlocale(LC_ALL, "");
    terminal::noteLocaleSelected();
}
