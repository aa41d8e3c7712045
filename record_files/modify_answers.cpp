/*
 * Picks between a typed answer and the record's current value; the share version hands its upper
 * limit to keptFirstZero as a captured rule.
 */
#include "modify_answers.hpp"

namespace modify_answers {

std::string keptWord(const char* prompt, const std::string& current)
{
    std::cout << prompt;
    const std::string word = readWord();
    return word == "f" || word == "F" ? current : word;
}

int keptShare(const char* prompt, const char* error, int current, long long room)
{
    return keptFirstZero(
        prompt, [room](int v) { return v >= 0 && v <= room; }, error, current, true);
}

} // namespace modify_answers
