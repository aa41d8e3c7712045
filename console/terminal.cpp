#include "terminal.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <clocale>
#include <csignal>
#include <langinfo.h>
#include <locale.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace terminal {

namespace {

#ifndef _WIN32
// Whether the user's locale uses UTF-8: unknown (-1) until first asked.
int utf8 = -1;
bool localeSelected = false;
#endif
// Whether anything was shown since the last clear (the colours then only
// apply to what follows, as erasing would lose it).
bool shownSinceClear = true;

#ifndef _WIN32
bool coloured = false;
bool rawInput = false;
struct termios savedInput;

void writeRaw(const char* text)
{
    const auto ignored = ::write(1, text, std::strlen(text));
    (void)ignored;
}

void restoreInput()
{
    if (rawInput) {
        tcsetattr(0, TCSANOW, &savedInput);
        rawInput = false;
    }
}

void restoreColours()
{
    if (coloured) {
        writeRaw("\033[0m");
        coloured = false;
    }
}

void restoreAtExit()
{
    std::fflush(stdout);
    restoreInput();
    restoreColours();
}

// Cleanups of the program to run when a signal ends it.
void (*volatile signalCleanups[4])() = {};
volatile std::sig_atomic_t signalCleanupCount = 0;

void restoreOnSignal(int sig)
{
    for (int i = 0; i < signalCleanupCount; ++i) {
        signalCleanups[i]();
    }
    restoreInput();
    restoreColours();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void restoreOnSignals()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    std::atexit(restoreAtExit);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        std::signal(sig, restoreOnSignal);
    }
}
#endif

} // namespace

void start()
{
#ifdef _WIN32
    SetConsoleOutputCP(1252);
    SetConsoleCP(1252);
#ifdef CONSOLE_MARKS
    // The test build's bytes are compared as they are: no "\r\n" for "\n",
    // on the streams nor in the files the program writes.
    _fmode = _O_BINARY;
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
#endif
#endif
}

void noteLocaleSelected()
{
#ifndef _WIN32
    localeSelected = true;
#endif
}

bool convertsUtf8()
{
#ifdef _WIN32
    return false;
#else
    if (utf8 < 0) {
        // The program's own locale once it selected the user's; before that
        // the user's locale is read aside, leaving the program's untouched.
        const char* codeset = nullptr;
        locale_t user = static_cast<locale_t>(0);
        if (localeSelected) {
            codeset = nl_langinfo(CODESET);
        } else {
            user = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
            codeset = user != static_cast<locale_t>(0) ? nl_langinfo_l(CODESET, user) : nullptr;
        }
        utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0 ? 1 : 0;
        if (user != static_cast<locale_t>(0)) {
            freelocale(user);
        }
    }
    return utf8 == 1;
#endif
}

void noteOutput()
{
    shownSinceClear = true;
}

#ifdef _WIN32

void clear()
{
    std::system("cls");
}

void greyWindow()
{
    std::system("color 70");
}

void pause()
{
    std::system("pause");
}

#else

void clear()
{
    if (isatty(1)) {
        writeRaw("\033[2J\033[3J\033[H");
        shownSinceClear = false;
    }
}

void greyWindow()
{
    if (!isatty(1)) {
        return;
    }
    restoreOnSignals();
    coloured = true;
    writeRaw("\033[0;30;47m");
    if (!shownSinceClear) {
        // Erasing with the new colours paints the whole window.
        writeRaw("\033[2J\033[H");
    }
}

void pause()
{
    writeRaw("Presione una tecla para continuar . . . ");
    if (isatty(0) && tcgetattr(0, &savedInput) == 0) {
        restoreOnSignals();
        struct termios raw = savedInput;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        rawInput = tcsetattr(0, TCSANOW, &raw) == 0;
        if (rawInput) {
            // One key; a key that sends several bytes arrives in one read.
            char key[16];
            const auto ignored = ::read(0, key, sizeof key);
            (void)ignored;
        }
        restoreInput();
    }
    writeRaw("\n");
}

#endif

void atSignal(void (*cleanup)())
{
#ifndef _WIN32
    if (signalCleanupCount < 4) {
        signalCleanups[signalCleanupCount] = cleanup;
        signalCleanupCount = signalCleanupCount + 1;
    }
    restoreOnSignals();
#else
    (void)cleanup;
#endif
}

void sleepMs(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace terminal
