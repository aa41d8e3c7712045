// The keyboard at a POSIX terminal: lines as the terminal gives them, the
// keys' escape sequences left out, and for the pause one key read
// unechoed, whose bytes may come apart; what is typed after the key is kept
// for the next line.
#include "codeset.hpp"
#include "encoding.hpp"
#include "key_sequences.hpp"
#include "keyboard.hpp"
#include "screen.hpp"
#include "terminal.hpp"
#include "terminal_settings.hpp"
#include "visible_text.hpp"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace terminal {

namespace {

// What was typed after the pause's key while the keyboard was unechoed,
// all of it, for the next reads, which show it as the terminal's echo
// would have.
std::string heldInput;

// Set once typed input has ended (Ctrl-D at a terminal): from then on it
// stays ended, as a pipe's does, whatever is typed after.
bool inputEnded = false;

// How long the rest of a key's bytes may take after its first.
constexpr int keyGapMs = 100;

// The keyboard in lines, or (`oneKey`) each key at once, unechoed.
void useKeyboard(bool oneKey)
{
    if (keyboardFound()) {
        setKeyboard(oneKey, convertsUtf8(0));
    }
}

// Text of the console's own (not an escape sequence) on standard output.
void writeText(const char* text)
{
    writeAll(1, text);
    noteOutput(1, text[std::strlen(text) - 1]);
}

// Reads descriptor 0 through the signals handled meanwhile (a stop and
// resume).
long readRetrying(void* buffer, std::size_t size)
{
    while (true) {
        const auto got = ::read(0, buffer, size);
        if (got >= 0 || errno != EINTR) {
            return static_cast<long>(got);
        }
    }
}

// One byte of standard input; false at its end or on an error.
bool readByte(unsigned char& byte)
{
    return readRetrying(&byte, 1) == 1;
}

// Whether a typed byte waits, or comes within `ms` milliseconds.
bool typedWithin(int ms)
{
    struct pollfd input {};
    input.fd = 0;
    input.events = POLLIN;
    int ready = 0;
    while ((ready = poll(&input, 1, ms)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

// The next typed byte, the held ones first; from the keyboard only if it
// comes within `ms` milliseconds (-1: however long it takes).
bool nextTyped(unsigned char& byte, int ms)
{
    if (!heldInput.empty()) {
        byte = static_cast<unsigned char>(heldInput.front());
        heldInput.erase(0, 1);
        return true;
    }
    return (ms < 0 || typedWithin(ms)) && readByte(byte);
}

// Puts back a byte that nextTyped gave.
void putBackTyped(unsigned char byte)
{
    heldInput.insert(heldInput.begin(), static_cast<char>(byte));
}

// The rest of the character that `lead` begins: the continuation bytes of
// its UTF-8 form where typed text is UTF-8. A byte that does not continue it
// is left for the next read.
void readRestOfCharacter(unsigned char lead)
{
    if (!convertsUtf8(0)) {
        return;
    }
    unsigned char byte = 0;
    for (std::size_t left = encoding::sequenceLength(lead) - 1; left > 0 && nextTyped(byte, keyGapMs); --left) {
        if (!encoding::isContinuation(byte)) {
            putBackTyped(byte);
            return;
        }
    }
}

// The rest of a key that `key` begins with ESC: its whole escape sequence
// (a byte that does not belong to it is left for the next read), or
// nothing (Escape alone).
void readRestOfEscape(key_sequences::Reader& reader, std::string& key)
{
    unsigned char byte = 0;
    while (reader.inSequence() && nextTyped(byte, keyGapMs)) {
        const auto part = reader.feed(byte);
        if (part == key_sequences::Part::text || part == key_sequences::Part::first) {
            putBackTyped(byte);
            break;
        }
        key += static_cast<char>(byte);
    }
    reader.reset();
}

// One key: its bytes, all of them and nothing after them; empty at the end
// of input. The bytes of a character past the first are not kept.
std::string readOneKey()
{
    unsigned char byte = 0;
    if (!nextTyped(byte, -1)) {
        return {};
    }
    std::string key(1, static_cast<char>(byte));
    key_sequences::Reader reader(convertsUtf8(0));
    if (reader.feed(byte) == key_sequences::Part::first) {
        readRestOfEscape(reader, key);
    } else {
        readRestOfCharacter(byte);
    }
    return key;
}

// One key, a paste's markers passed over (what is pasted is keys).
void readKey()
{
    std::string key;
    do {
        key = readOneKey();
    } while (key_sequences::isPasteMarker(key));
}

// Keeps all that is already typed after the key, before the keyboard is
// back to lines (the terminal would pass it on unechoed).
void holdTypedAhead()
{
    char block[256];
    while (typedWithin(0)) {
        const long got = readRetrying(block, sizeof block);
        if (got <= 0) {
            return;
        }
        heldInput.append(block, static_cast<std::size_t>(got));
    }
}

// Up to one line of what the pause kept.
long takeHeld(char* buffer, std::size_t size)
{
    std::size_t count = 0;
    while (count < heldInput.size() && count < size && (count == 0 || buffer[count - 1] != '\n')) {
        buffer[count] = heldInput[count];
        ++count;
    }
    heldInput.erase(0, count);
    return static_cast<long>(count);
}

// The text the pause kept, shown as the terminal's echo would have shown it
// (where it echoes).
void echoHeld(const char* text, std::size_t size)
{
    const int shown = isTerminal(1) ? 1 : 2;
    if (size > 0 && echoesFound() && isTerminal(shown)) {
        std::string echo;
        visible_text::appendTypedShown(echo, std::string_view(text, size));
        writeAll(shown, echo.data(), echo.size());
    }
}

// The typed text of a line: at a terminal, the keys' escape sequences left
// out (one may go on from the last read).
std::size_t keepText(char* buffer, std::size_t size)
{
    if (!isTerminal(0)) {
        return size;
    }
    static key_sequences::Reader reader(convertsUtf8(0));
    return key_sequences::keepText(reader, buffer, size);
}

// What was typed, a line at a terminal: from what the pause kept first.
long readSome(char* buffer, std::size_t size, bool& held)
{
    held = !heldInput.empty();
    if (held) {
        return takeHeld(buffer, size);
    }
    useKeyboard(false);
    return readRetrying(buffer, size);
}

} // namespace

void pause()
{
    writeText("Presione una tecla para continuar . . . ");
    if (!inputEnded && keyboardFound()) {
        useKeyboard(true);
        readKey();
        holdTypedAhead();
        useKeyboard(false);
    }
    writeText("\n");
}

long readTyped(char* buffer, std::size_t size)
{
    if (size == 0 || inputEnded) {
        return 0;
    }
    while (true) {
        bool held = false;
        const long got = readSome(buffer, size, held);
        if (got <= 0) {
            inputEnded = got == 0;
            return got;
        }
        const std::size_t kept = keepText(buffer, static_cast<std::size_t>(got));
        if (held) {
            echoHeld(buffer, kept);
        }
        if (kept > 0) {
            return static_cast<long>(kept);
        }
    }
}

} // namespace terminal
