// The codeset of the user's locale, read once.
#include "codeset.hpp"
#include "encoding.hpp"
#include "terminal.hpp"

#include <cstdio>
#include <langinfo.h>
#include <locale.h>

namespace terminal {

namespace {

bool localeSelected = false;
// The locale's codeset, read once; null when the user's locale failed to load.
bool codesetRead = false;
bool localeLoaded = false;
char localeCodeset[64] = "";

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

} // namespace

void setCodePage() {}

void noteLocaleSelected()
{
    localeSelected = true;
}

bool convertsUtf8(int fd)
{
    return encoding::convertsToUtf8(userCodeset(), isTerminal(fd));
}

} // namespace terminal
