// Phrases written out one character at a time.
#pragma once

#include <string>

extern std::string phrases[20];

void readPhrasesForAnimation(int can);
// The numbered list, each byte shown at once and followed by 200 ms.
void animatePhrases(int can);

int runPhraseAnimation();
