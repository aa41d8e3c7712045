// The console on Windows: the command interpreter clears, colours and
// pauses; the console itself is set to Windows-1252.
#include "signal_cleanups.hpp"
#include "terminal.hpp"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace terminal {

namespace {

// Ctrl-C and Ctrl-Break: the handler runs in a thread of its own, beside the
// program; the cleanups, then the signal's own end.
void endOnSignal(int sig)
{
    runSignalCleanups();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Closing the console window, logging off and shutting down end the program
// as Ctrl-C does, cleanups first; other events go on to the next handler.
// The system ends the program itself a few seconds after the event.
BOOL WINAPI endOnClose(DWORD event)
{
    if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT) {
        return FALSE;
    }
    endOnSignal(SIGINT);
    return TRUE;
}

} // namespace

void start()
{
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
}

void noteLocaleSelected() {}

// The console is set to the programs' own code page: nothing converts.
bool convertsUtf8(int)
{
    return false;
}

void noteOutput(int, char) {}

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

long writeSome(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, static_cast<unsigned>(size));
}

long readTyped(char* buffer, std::size_t size)
{
    return _read(0, buffer, static_cast<unsigned>(size));
}

void finish() {}

void atSignal(void (*cleanup)())
{
    addSignalCleanup(cleanup);
    for (int sig : {SIGINT, SIGBREAK}) {
        std::signal(sig, endOnSignal);
    }
    static const bool watched = SetConsoleCtrlHandler(endOnClose, TRUE) != 0;
    (void)watched;
}

void holdEndingSignals() {}

void releaseEndingSignals() {}

} // namespace terminal
