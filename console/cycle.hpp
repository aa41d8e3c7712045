// The go-again cycle of the programs, one function for all of them: a
// program gives its question, the few constants its cycle has of its own
// (a Cycle) and its pass.
#pragma once

#include "console.hpp"

#include <iostream>

// What sets one program's cycle apart beside its question. The defaults are
// the most common cycle: no wait after the question, 200 ms after its error
// text, each pass on a window cleared and in the colours, the pause right
// after the last reply.
struct Cycle {
    unsigned waitAfter = 0;    // ms after the question, before its reply is read
    unsigned errorWait = 200;  // ms after the reply's error text
    bool clearEachPass = true; // each pass opens with a clear and the colours
    const char* closing = "";  // printed after the last reply, before the pause
};

// Selects the user's locale, then runs `pass` while the reply to `question`
// is S or s (repeatCycle, or repeatPasses where the passes open the window
// themselves). Once the reply is N or n: `closing` and the pause for a key.
// A pass that returns false ends the cycle at once, without the question,
// the closing or the pause. Returns the exit status, 0.
template <class Pass>
int runCycle(const char* question, const Cycle& cycle, Pass pass)
{
    bool answered = false;
    if (cycle.clearEachPass) {
        answered = repeatCycle(question, cycle.waitAfter, cycle.errorWait, pass);
    } else {
        selectLocale();
        answered = repeatPasses(question, cycle.waitAfter, cycle.errorWait, pass);
    }
    if (answered) {
        std::cout << cycle.closing;
        pauseForKey();
    }
    return 0;
}
