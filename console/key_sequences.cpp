/*
 * Sorts typed bytes into text and escape sequences with a state machine that takes one byte at a
 * time. feed passes each byte to the handler of the current state; a byte that cannot continue the
 * sequence goes through begin, which judges it as if none were open. The state outlives a call, so
 * a sequence split between two reads is still recognised.
 */
#include "key_sequences.hpp"
#include "encoding.hpp"

namespace key_sequences {

namespace {

constexpr unsigned char escapeByte = 0x1B;
// More parameter bytes than any key sends end a sequence.
constexpr std::size_t longestParameters = 32;

bool isControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

bool isFinal(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0x7E;
}

} // namespace

Part Reader::ended()
{
    state_ = State::ground;
    return Part::last;
}

Part Reader::begin(unsigned char byte)
{
    state_ = State::ground;
    if (byte != escapeByte) {
        return Part::text;
    }
    state_ = State::escape;
    return Part::first;
}

Part Reader::inCsi(unsigned char byte)
{
    // The Linux console's function keys: ESC [ [ and one byte.
    if (byte == '[' && left_ == longestParameters) {
        // A full left_ means no parameter has come yet, so only a '[' directly after ESC [ gets
        // here; a later one is a final byte.
        state_ = State::linuxKey;
        return Part::inside;
    }
    if (isFinal(byte)) {
        return ended();
    }
    if (byte < 0x20 || byte > 0x3F) {
        return begin(byte);
    }
    // The 32nd parameter byte itself ends the sequence, so the byte after it is judged afresh.
    return --left_ == 0 ? ended() : Part::inside;
}

Part Reader::afterEscape(unsigned char byte)
{
    if (byte == '[') {
        state_ = State::csi;
        left_ = longestParameters;
        return Part::inside;
    }
    if (byte == 'O') {
        state_ = State::ss3;
        return Part::inside;
    }
    // A second ESC is taken as the Alt character, not as a new start.
    if (byte < 0x20 && byte != escapeByte) {
        return begin(byte);
    }
    // A character typed with Alt.
    left_ = utf8_ ? encoding::sequenceLength(byte) - 1 : 0;
    state_ = State::altCharacter;
    return left_ == 0 ? ended() : Part::inside;
}

Part Reader::inCharacter(unsigned char byte)
{
    if (!encoding::isContinuation(byte)) {
        return begin(byte);
    }
    return --left_ == 0 ? ended() : Part::inside;
}

Part Reader::feed(unsigned char byte)
{
    switch (state_) {
    case State::escape: return afterEscape(byte);
    case State::csi: return inCsi(byte);
    case State::linuxKey:
    case State::ss3: return isControl(byte) ? begin(byte) : ended();
    case State::altCharacter: return inCharacter(byte);
    case State::ground: break;
    }
    return begin(byte);
}

bool isPasteMarker(std::string_view key)
{
    return key == "\033[200~" || key == "\033[201~";
}

std::size_t keepText(Reader& reader, char* data, std::size_t size)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (reader.feed(static_cast<unsigned char>(data[i])) == Part::text) {
            // kept never passes i, so packing in place is sound: a, ESC [ A, b becomes ab and
            // gives 2.
            data[kept++] = data[i];
        }
    }
    return kept;
}

} // namespace key_sequences
