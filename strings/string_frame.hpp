// The processing cycle shared by the string programs: the count dialogue,
// the program's reader, a second heading, the program's work and the repeat
// question.
#pragma once

namespace string_frame {

struct StringProgram {
    const char* title;               // "\n\tPrograma que ..."
    int ruleLength;                  // hyphens of the rule under the title
    bool clearBeforeColours = false; // the window is cleared once before the cycle
    bool clearEachCycle = true;      // the cycle opens with a clear
    bool gapAfterTitle = false;      // two line ends after the opening's rule
    const char* countPrompt;
    const char* countError;
    int capacity; // the greatest count
    void (*read)(int can);
    bool titleAgain = true;      // the second heading repeats the title and rule
    bool gapAfterHeading = true; // two line ends close the second heading
    void (*work)(int can);       // processing and table
    const char* repeatQuestion;
};

// Runs the cycle until the reply is "N" or "n"; returns the exit status.
int runStringProgram(const StringProgram& program);

// A blank is byte 32 only.
inline bool isBlank(char ch)
{
    return ch == ' ';
}

} // namespace string_frame
