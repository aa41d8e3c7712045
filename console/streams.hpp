// The standard streams of every program, set up before main.
//
// Text inside the programs is Windows-1252, one byte per character. Numbers
// always use the classic format, in the text glibc gives them on every
// platform (in every stream); standard output is flushed before every
// read; standard error is unbuffered and flushes standard output first.
// When the user's locale uses UTF-8 the streams convert at the terminal
// (output to UTF-8, typed UTF-8 back to Windows-1252). At a terminal the
// text's control characters are shown in their visible form (tab and line
// end stay; visible_text.hpp); elsewhere every byte goes as it is.
//
// Standard input is read in blocks and taken a line at a time. Input that
// ends without a line end is taken as if the line were ended; the end of
// input then ends the program at once with status 0, wherever it is read
// (numbers, words, phrases, ignore), after a line end on standard output.
#pragma once

// Selects the user's default locale for all categories. The streams keep the
// classic number format whatever it is.
void selectLocale();
