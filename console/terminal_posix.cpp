// The console at a POSIX terminal: ANSI sequences, termios, the locale's
// codeset, and the signals that stop or end the program.
#include "encoding.hpp"
#include "signal_cleanups.hpp"
#include "terminal.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <cerrno>
#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace terminal {

namespace {

// Whether anything was shown since the last clear (the colours then only
// apply to what follows, as erasing would lose it).
bool shownSinceClear = true;

bool localeSelected = false;
// The locale's codeset, read once; null when the user's locale failed to load.
bool codesetRead = false;
bool localeLoaded = false;
char localeCodeset[64] = "";

// Whether descriptors 0 to 2 are terminals: unknown (-1) until first asked.
int terminalState[3] = {-1, -1, -1};

// Whether the last text at the terminal left the cursor inside a line.
bool lineOpen = false;

constexpr const char* colourSequence = "\033[0;30;47m";

// Set while the colours are on; the signal handlers read it.
volatile std::sig_atomic_t coloured = 0;

// The keyboard's settings as found, read once when the program first takes
// the terminal, and the program's own settings: two slots, so that the one
// in force (ownSlot, -1 for none) is complete whenever a handler reads it.
volatile std::sig_atomic_t inputTaken = 0;
struct termios foundInput;
struct termios ownInput[2];
volatile std::sig_atomic_t ownSlot = -1;

// What was typed after the pause's key while the keyboard was unechoed,
// for the next read, which shows it as the terminal's echo would have.
char heldInput[256];
std::size_t heldCount = 0;

// The signal mask before holdEndingSignals, and how deep the holds are.
sigset_t maskBeforeHold;
int heldDepth = 0;

// How long the rest of a key's bytes may take after its first.
constexpr int keyGapMs = 100;

bool isTerminal(int fd)
{
    if (terminalState[fd] < 0) {
        terminalState[fd] = isatty(fd) ? 1 : 0;
    }
    return terminalState[fd] == 1;
}

const char* userCodeset()
{
    if (!codesetRead) {
        codesetRead = true;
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
        if (codeset != nullptr) {
            std::snprintf(localeCodeset, sizeof localeCodeset, "%s", codeset);
            localeLoaded = true;
        }
        if (user != static_cast<locale_t>(0)) {
            freelocale(user);
        }
    }
    return localeLoaded ? localeCodeset : nullptr;
}

// Escape sequences go only to a terminal that takes them: none where TERM
// is unset or "dumb".
bool takesEscapes()
{
    const char* term = std::getenv("TERM");
    return isTerminal(1) && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

// No colours where NO_COLOR is set to a non-empty value.
bool takesColours()
{
    const char* noColour = std::getenv("NO_COLOR");
    return takesEscapes() && (noColour == nullptr || *noColour == '\0');
}

void writeRaw(const char* text)
{
    const auto ignored = ::write(1, text, std::strlen(text));
    (void)ignored;
}

// Text of the console's own (not an escape sequence) on standard output.
void writeText(const char* text)
{
    writeRaw(text);
    noteOutput(1, text[std::strlen(text) - 1]);
}

// The terminal as the program found it (async-signal-safe).
void putBack()
{
    if (inputTaken) {
        tcsetattr(0, TCSANOW, &foundInput);
    }
    if (coloured) {
        writeRaw("\033[0m");
    }
}

// Whether the program's process group is the terminal's foreground one.
bool inForeground()
{
    const int fd = isTerminal(0) ? 0 : 1;
    return tcgetpgrp(fd) == getpgrp();
}

// The program's own settings of the terminal again, unless it now runs in
// the background (async-signal-safe).
void takeAgain()
{
    if (!inForeground()) {
        return;
    }
    const int slot = ownSlot;
    if (inputTaken && slot >= 0) {
        tcsetattr(0, TCSANOW, &ownInput[slot]);
    }
    if (coloured) {
        writeRaw(colourSequence);
    }
}

// Held while a handler runs (but SIGCONT's): the stops, so that the terminal
// is put back even from the background, and SIGCONT, whose handler then runs
// once a stop is over.
void setHandler(int sig, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    if (sig != SIGCONT) {
        for (int held : {SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT}) {
            sigaddset(&action.sa_mask, held);
        }
    }
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

void unblock(int sig)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, sig);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

// SIGINT, SIGTERM, SIGHUP, SIGQUIT (and, once a program has cleanups, every
// other signal that ends it): the program's cleanups, the terminal as found,
// then the signal's own end.
void endOnSignal(int sig)
{
    runSignalCleanups();
    putBack();
    setHandler(sig, SIG_DFL);
    unblock(sig);
    std::raise(sig);
}

// Every signal whose default action ends the program, but SIGKILL and
// SIGSTOP (which cannot be caught) and SIGXFSZ (a write over the file-size
// limit fails instead, where a program ignores it).
sigset_t endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int sig :
         {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,  SIGUSR2,
          SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGPWR, SIGSYS,  SIGSTKFLT}) {
        sigaddset(&set, sig);
    }
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        sigaddset(&set, sig);
    }
    return set;
}

// The ending signals other than the four, where they are at their default
// (a sanitizer's or a launcher's own handlers stay): the cleanups too.
void takeOtherEndingSignals()
{
    static bool taken = false;
    if (taken) {
        return;
    }
    taken = true;
    const sigset_t set = endingSignals();
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction now;
        if (sig != SIGINT && sig != SIGTERM && sig != SIGHUP && sig != SIGQUIT && sigismember(&set, sig) == 1 &&
            sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
            setHandler(sig, endOnSignal);
        }
    }
}

// Whether a SIGCONT waits for its handler (held while a stop's runs).
bool continuePending()
{
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1;
}

// SIGTSTP (Ctrl-Z), and SIGTTIN or SIGTTOU in the background: the terminal
// as found, then the stop; SIGCONT takes the terminal again. Where the
// kernel discards the stop (an orphaned process group: the program is the
// terminal's own command) the program goes on as before.
void stopOnSignal(int sig)
{
    const int savedErrno = errno;
    putBack();
    setHandler(sig, SIG_DFL);
    unblock(sig);
    std::raise(sig);
    setHandler(sig, stopOnSignal);
    if (!continuePending()) {
        takeAgain();
    }
    errno = savedErrno;
}

void resumeOnSignal(int)
{
    const int savedErrno = errno;
    takeAgain();
    errno = savedErrno;
}

// A signal ignored when the program started stays ignored (nohup, the
// background jobs of a script).
void takeSignal(int sig, void (*handler)(int))
{
    struct sigaction found {};
    if (sigaction(sig, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) {
        return;
    }
    setHandler(sig, handler);
}

void installHandlers()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        takeSignal(sig, endOnSignal);
    }
    for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) {
        takeSignal(sig, stopOnSignal);
    }
    setHandler(SIGCONT, resumeOnSignal);
}

// Reads the keyboard's settings as found, once; false where standard input
// is not a terminal.
bool readFoundInput()
{
    static int found = -1;
    if (found < 0) {
        found = isTerminal(0) && tcgetattr(0, &foundInput) == 0 ? 1 : 0;
        if (found == 1) {
            installHandlers();
            inputTaken = 1;
        }
    }
    return found == 1;
}

bool sameKeyboard(const struct termios& a, const struct termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] &&
           a.c_cc[VTIME] == b.c_cc[VTIME];
}

// The program's settings of the keyboard: lines, erased by whole UTF-8
// characters where typed text converts, or (oneKey) each key at once,
// unechoed. The terminal's own settings where they are those.
void setInput(bool oneKey)
{
    if (!readFoundInput()) {
        return;
    }
    struct termios wanted = foundInput;
    if (convertsUtf8(0)) {
        wanted.c_iflag |= IUTF8;
    }
    if (oneKey) {
        wanted.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        wanted.c_cc[VMIN] = 1;
        wanted.c_cc[VTIME] = 0;
    }
    const int inForce = ownSlot;
    if (inForce >= 0 && sameKeyboard(wanted, ownInput[inForce])) {
        return;
    }
    if (sameKeyboard(wanted, foundInput)) {
        if (ownSlot >= 0) {
            // Cleared first, so that a stop from here on leaves it as found.
            ownSlot = -1;
            tcsetattr(0, TCSANOW, &foundInput);
        }
        return;
    }
    const int slot = inForce == 0 ? 1 : 0;
    ownInput[slot] = wanted;
    ownSlot = slot;
    tcsetattr(0, TCSANOW, &ownInput[slot]);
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
    if ((foundInput.c_lflag & ECHO) != 0 && isTerminal(shown)) {
        const auto ignored = ::write(shown, buffer, count);
        (void)ignored;
    }
    return static_cast<long>(count);
}

} // namespace

void start() {}

void noteLocaleSelected()
{
    localeSelected = true;
}

bool convertsUtf8(int fd)
{
    return encoding::convertsToUtf8(userCodeset(), isTerminal(fd));
}

void noteOutput(int fd, char last)
{
    shownSinceClear = true;
    if (isTerminal(fd)) {
        lineOpen = last != '\n';
    }
}

void clear()
{
    if (takesEscapes()) {
        writeRaw("\033[2J\033[3J\033[H");
        shownSinceClear = false;
        lineOpen = false;
    }
}

void greyWindow()
{
    if (!takesColours()) {
        return;
    }
    installHandlers();
    coloured = 1;
    writeRaw(colourSequence);
    if (!shownSinceClear) {
        // Erasing with the new colours paints the whole window.
        writeRaw("\033[2J\033[H");
    }
}

void pause()
{
    writeText("Presione una tecla para continuar . . . ");
    if (readFoundInput()) {
        setInput(true);
        readKey();
        holdTypedAhead();
        setInput(false);
    }
    writeText("\n");
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

long readTyped(char* buffer, std::size_t size)
{
    if (heldCount > 0 && size > 0) {
        return takeHeld(buffer, size);
    }
    setInput(false);
    return readRetrying(buffer, size);
}

void finish()
{
    putBack();
    coloured = 0;
    ownSlot = -1;
    inputTaken = 0;
    if (!lineOpen) {
        return;
    }
    // The shell's prompt then starts a line of its own.
    const int fd = isTerminal(1) ? 1 : 2;
    if (isTerminal(fd)) {
        const auto ignored = ::write(fd, "\n", 1);
        (void)ignored;
    }
    lineOpen = false;
}

void atSignal(void (*cleanup)())
{
    addSignalCleanup(cleanup);
    installHandlers();
    takeOtherEndingSignals();
}

void holdEndingSignals()
{
    if (heldDepth++ == 0) {
        const sigset_t set = endingSignals();
        sigprocmask(SIG_BLOCK, &set, &maskBeforeHold);
    }
}

void releaseEndingSignals()
{
    if (--heldDepth == 0) {
        sigprocmask(SIG_SETMASK, &maskBeforeHold, nullptr);
    }
}

} // namespace terminal
