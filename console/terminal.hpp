// What the console needs of the platform: the terminal's encoding, clearing,
// colours, the key pause and sleeping.
#pragma once

namespace terminal {

// Reads the user's locale once, before main.
void start();
// True when the user's locale uses UTF-8: the streams then convert.
bool convertsUtf8();
// Something was written to (or echoed on) the window.
void noteOutput();

void clear();
void greyWindow();
void pause();
void sleepMs(unsigned ms);

} // namespace terminal
