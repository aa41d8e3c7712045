// The console streams and the dialogue helpers. Built twice: as the shipped
// console, and with CONSOLE_MARKS as the console of the test builds, which
// prints a mark for each clear, colour setting, pause and wait instead of
// doing it, echoes each input line as a terminal would, and shows where text
// goes to standard error.
#include "console.hpp"
#include "encoding.hpp"
#include "number_format.hpp"
#include "terminal.hpp"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <streambuf>

namespace {

// Writes all of `data` to the file descriptor, retrying short writes.
void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const long done = terminal::writeSome(fd, data, size);
        if (done <= 0) {
            return;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

#ifdef CONSOLE_MARKS
// In the test build both streams end up on descriptor 1; a mark shows where
// the text of standard error begins and where standard output resumes.
int lastStream = 1;
#endif

// Text of the program to descriptor 1 or 2, converted when the locale asks.
void emitText(int fd, const char* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
#ifdef CONSOLE_MARKS
    if (fd != lastStream) {
        const char* mark = fd == 2 ? "[stderr]" : "[stdout]";
        writeAll(1, mark, std::char_traits<char>::length(mark));
        lastStream = fd;
    }
    fd = 1;
#endif
    terminal::noteOutput(fd, data[size - 1]);
    if (terminal::convertsUtf8(fd)) {
        std::string converted;
        encoding::appendUtf8(converted, std::string_view(data, size));
        writeAll(fd, converted.data(), converted.size());
    } else {
        writeAll(fd, data, size);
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

class InputBuffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        while (gptr() == egptr()) {
            if (!fill()) {
                return supplyLastLineEnd();
            }
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    // Reads more input into the buffer; false at the end of input.
    bool fill()
    {
        text_.clear();
#ifdef CONSOLE_MARKS
        // One line at a time, echoed in place as the terminal shows it.
        char ch = 0;
        std::string raw;
        while (terminal::readTyped(&ch, 1) == 1) {
            raw += ch;
            if (ch == '\n') {
                break;
            }
        }
        if (raw.empty()) {
            return false;
        }
        std::cout.flush();
        writeAll(1, raw.data(), raw.size());
        terminal::noteOutput(1, raw.back());
        decodeInto(raw.data(), raw.size());
#else
        char raw[4096];
        const auto got = terminal::readTyped(raw, sizeof raw);
        if (got <= 0) {
            return false;
        }
        terminal::noteInput(raw[got - 1]);
        decodeInto(raw, static_cast<std::size_t>(got));
#endif
        lastChar_ = text_.empty() ? lastChar_ : text_.back();
        setg(text_.data(), text_.data(), text_.data() + text_.size());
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
        terminal::start();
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

#ifdef CONSOLE_MARKS
void mark(const char* text)
{
    std::cout.flush();
    std::cerr.flush();
    const auto length = std::char_traits<char>::length(text);
    writeAll(1, text, length);
    terminal::noteOutput(1, text[length - 1]);
}
#endif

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

void clearScreen()
{
#ifdef CONSOLE_MARKS
    mark("[cls]");
#else
    std::cout.flush();
    terminal::clear();
#endif
}

void setColours()
{
#ifdef CONSOLE_MARKS
    mark("[colour]");
#else
    std::cout.flush();
    terminal::greyWindow();
#endif
}

void pauseForKey()
{
#ifdef CONSOLE_MARKS
    mark("[pause]");
#else
    std::cout.flush();
    terminal::pause();
#endif
}

void waitMs(unsigned ms)
{
    std::cout.flush();
#ifdef CONSOLE_MARKS
    const std::string text = "[wait " + std::to_string(ms) + "]";
    mark(text.c_str());
#else
    terminal::sleepMs(ms);
#endif
}

void seedRandom()
{
#ifdef CONSOLE_MARKS
    mark("[seed]");
    std::srand(1);
#else
    std::srand(static_cast<unsigned>(std::time(nullptr)));
#endif
}

void selectLocale()
{
    std::setlocale(LC_ALL, "");
    terminal::noteLocaleSelected();
}

bool keepGoing(const std::string& seguir)
{
    return seguir == "S" || seguir == "s";
}

void askRepeat(const char* question, unsigned waitAfter, unsigned errorWait, std::string& seguir)
{
    std::cout << question;
    if (waitAfter > 0) {
        waitMs(waitAfter);
    }
    seguir = readWord();
    while (seguir != "S" && seguir != "s" && seguir != "N" && seguir != "n") {
        std::cout << "\n\tError. Digite S o  N\t";
        waitMs(errorWait);
        seguir = readWord();
    }
}

void discardLine()
{
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

std::string readWord()
{
    std::string word;
    std::cin >> word;
    return word;
}

std::string hyphenLine(int count, const char* lead)
{
    return lead + std::string(static_cast<std::size_t>(count), '-');
}

void printRule(int count)
{
    std::cout << hyphenLine(count);
}

void printTitle(const char* title, int hyphens)
{
    std::cout << title;
    printRule(hyphens);
}

void printTitleAndWait(const char* title, int hyphens, unsigned ms)
{
    printTitle(title, hyphens);
    std::cout << "\n";
    waitMs(ms);
}

void lineEnds(int count)
{
    for (int k = 0; k < count; ++k) {
        std::cout << std::endl;
    }
}

void pauseAfterLineEnds(int count)
{
    lineEnds(count);
    std::cout << "\t";
    pauseForKey();
}

std::string readText(const char* prompt)
{
    std::cout << prompt;
    return readWord();
}

bool isGenderLetter(const std::string& word)
{
    return word == "f" || word == "F" || word == "m" || word == "M";
}

std::string readGender()
{
    return readValidatedText("\n\tIngrese el género F o M: ", isGenderLetter, "\n\tError. Ingrese el género F o M: ");
}

int readInRange(const char* prompt, int low, int high, const char* error)
{
    return readValidated<int>(
        prompt, [low, high](int value) { return value >= low && value <= high; }, error, 0);
}

void atSignalEnd(void (*cleanup)())
{
    terminal::atSignal(cleanup);
}

EndingSignalsHeld::EndingSignalsHeld()
{
    terminal::holdEndingSignals();
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    terminal::releaseEndingSignals();
}
