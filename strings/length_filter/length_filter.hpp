// Only the phrases whose length lies between two bounds.
#pragma once

#include <string>

extern std::string phrases[20];
extern int maxLen;

// Reads the phrases and notes the greatest length in bytes.
void readPhrasesTrackMaxLength(int can);
// Asks for the two bounds (1 to maxLen) and lists the phrases within them.
void showPhrasesInLengthRange(int can);

int runLengthFilter();
