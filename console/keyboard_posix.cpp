// The keyboard at a POSIX terminal: lines as the terminal gives them, and
// for the pause one key read unechoed, whose bytes may come apart; what is
// typed after the key is kept for the next line.
#include "codeset.hpp"
#include "encoding.hpp"
#include "keyboard.hpp"
#include "screen.hpp"
#include "terminal.hpp"
#include "terminal_settings.hpp"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace terminal {

namespace {

// What was typed after the pause's key while the keyboard was unechoed,
// for the next read, which shows it as the terminal's echo would have.
char heldInput[256];
std::size_t heldCount = 0;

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
    if (heldCount > 0) {
        byte = static_cast<unsigned char>(heldInput[0]);
        --heldCount;
        std::memmove(heldInput, heldInput + 1, heldCount);
        return true;
    }
    return (ms < 0 || typedWithin(ms)) && readByte(byte);
}

// Puts back a byte that nextTyped gave (held bytes are taken first, so
// there is room for it).
void putBackTyped(unsigned char byte)
{
    std::memmove(heldInput + 1, heldInput, heldCount);
    heldInput[0] = static_cast<char>(byte);
    ++heldCount;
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

// The rest of a key that begins with Escape: a control sequence (ESC [ up to
// its final byte, ESC O and one byte), a character typed with Alt, or
// nothing (Escape alone).
void readRestOfEscape()
{
    unsigned char byte = 0;
    if (!nextTyped(byte, keyGapMs)) {
        return;
    }
    if (byte == 'O') {
        nextTyped(byte, keyGapMs);
        return;
    }
    if (byte != '[') {
        readRestOfCharacter(byte);
        return;
    }
    // The Linux console's function keys: ESC [ [ and one letter.
    if (nextTyped(byte, keyGapMs) && byte == '[') {
        nextTyped(byte, keyGapMs);
        return;
    }
    for (int count = 0; count < 32 && (byte < 0x40 || byte > 0x7E); ++count) {
        if (!nextTyped(byte, keyGapMs)) {
            return;
        }
    }
}

// One key, all its bytes and nothing after them.
void readKey()
{
    unsigned char byte = 0;
    if (!nextTyped(byte, -1)) {
        return;
    }
    if (byte == 0x1B) {
        readRestOfEscape();
    } else {
        readRestOfCharacter(byte);
    }
}

// Keeps what is already typed after the key, before the keyboard is back to
// lines (the terminal would pass it on unechoed).
void holdTypedAhead()
{
    unsigned char byte = 0;
    while (heldCount < sizeof heldInput && typedWithin(0) && readByte(byte)) {
        heldInput[heldCount++] = static_cast<char>(byte);
    }
}

// Up to one line of what the pause kept, echoed where the terminal echoes.
long takeHeld(char* buffer, std::size_t size)
{
    std::size_t count = 0;
    while (count < heldCount && count < size && (count == 0 || buffer[count - 1] != '\n')) {
        buffer[count] = heldInput[count];
        ++count;
    }
    heldCount -= count;
    std::memmove(heldInput, heldInput + count, heldCount);
    const int shown = isTerminal(1) ? 1 : 2;
    if (echoesFound() && isTerminal(shown)) {
        writeAll(shown, buffer, count);
    }
    return static_cast<long>(count);
}

} // namespace

void pause()
{
    writeText("Presione una tecla para continuar . . . ");
    if (keyboardFound()) {
        useKeyboard(true);
        readKey();
        holdTypedAhead();
        useKeyboard(false);
    }
    writeText("\n");
}

long readTyped(char* buffer, std::size_t size)
{
    if (heldCount > 0 && size > 0) {
        return takeHeld(buffer, size);
    }
    useKeyboard(false);
    return readRetrying(buffer, size);
}

} // namespace terminal
