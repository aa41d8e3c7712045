// Text as a terminal shows it: its control characters in a visible form,
// never sent, so that no text (a data file's, a typed one's) moves the
// cursor, clears the window, renames it or rings. The programs' own escape
// sequences (screen.hpp) do not go through here.
#pragma once

#include <string>
#include <string_view>

namespace visible_text {

// Whether a Windows-1252 byte is a control character there: 0x00 to 0x1F,
// DEL, and the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D), which stand for the C1 controls of the same value. Tab and
// line end are not: a text's own layout. The other bytes from 0x80 to 0x9F
// are characters (the euro sign, the quotes).
bool isControl(unsigned char byte);

// Appends `text` (Windows-1252) to `out` with each control character in the
// form cat -v gives it: ^@ to ^_ for 0x00 to 0x1F (^[ for ESC, ^G for BEL),
// ^? for DEL, M-^A for 0x81 and so on (M- before the form of the byte less
// 0x80).
void appendShown(std::string& out, std::string_view text);

// The same for typed bytes of any codeset, whose bytes from 0x80 on are
// all left as they are (the parts of a UTF-8 character).
void appendTypedShown(std::string& out, std::string_view typed);

} // namespace visible_text
