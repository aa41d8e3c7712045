// Which typed bytes are the escape sequence of a key (an arrow, a function
// key, a key typed with Alt) or a paste's marker, rather than text: the
// keys as a POSIX terminal sends them.
#pragma once

#include <cstddef>
#include <string_view>

namespace key_sequences {

// What a typed byte is.
enum class Part {
    text,   // text, outside any escape sequence
    first,  // ESC, which begins an escape sequence
    inside, // a later byte of an escape sequence that goes on
    last,   // the last byte of an escape sequence
};

// Reads typed bytes one at a time: ESC [ and its parameters up to a final
// byte (ESC [ [ and one byte on the Linux console), ESC O and one byte, or
// ESC and one character (Alt; every byte of its UTF-8 form where `utf8`). A
// control byte that cuts a sequence short ends it and counts on its own (a
// line end stays text, ESC begins another): ESC alone is a whole key.
class Reader {
public:
    explicit Reader(bool utf8) : utf8_(utf8) {}

    Part feed(unsigned char byte);

    // Whether a sequence has begun and not ended.
    bool inSequence() const { return state_ != State::ground; }

    // Ends a sequence cut short (no more bytes came for it).
    void reset() { state_ = State::ground; }

private:
    enum class State { ground, escape, csi, linuxKey, ss3, altCharacter };

    Part begin(unsigned char byte);
    Part afterEscape(unsigned char byte);
    Part inCsi(unsigned char byte);
    Part inCharacter(unsigned char byte);
    Part ended();

    bool utf8_;
    State state_ = State::ground;
    std::size_t left_ = 0; // parameter bytes still allowed, or bytes of a character
};

// Whether `key` (a whole key's bytes) is a bracketed paste's start or end
// marker, which no key sends.
bool isPasteMarker(std::string_view key);

// Keeps the text of `data` (`size` bytes), leaving out the escape sequences
// that `reader` finds (a sequence may go on from an earlier call); returns
// how many bytes are kept, at the start of `data`.
std::size_t keepText(Reader& reader, char* data, std::size_t size);

} // namespace key_sequences
