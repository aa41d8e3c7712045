// The numbers of the data files. Floats and doubles are read by the grammar
// and to the values of std::num_get in the "C" locale, and written in the
// default format as std::num_put writes them there, without asking the C
// library: MinGW's library switches the C locale to "C" and back around
// every such number once a program has selected the user's locale, which
// makes a file slow to read and rewrite on Windows.
#pragma once

#include <istream>
#include <locale>

namespace record_frame {

// The global locale with floats and doubles read in that way: leading blanks
// skipped by the stream, then the longest run of an optional sign, digits,
// one "." and an exponent after a digit ("e" or "E", an optional sign,
// digits). A run that is no number (".", "-", "1e", "inf") stores 0 and
// fails; a value beyond the type's range stores its largest finite value
// with the sign and fails; one too small for it stores the value rounded
// (0 with the sign when nothing is left). Written in the default format (no
// width, flags or notation set): general notation with the stream's
// precision; any other format as the global locale writes it.
const std::locale& fileNumbers();

// An input stream on `source` that reads numbers with fileNumbers().
class FileInput : public std::istream {
public:
    explicit FileInput(std::streambuf* source) : std::istream(source) { imbue(fileNumbers()); }
};

// An output stream into `target` that writes numbers with fileNumbers().
class FileOutput : public std::ostream {
public:
    explicit FileOutput(std::streambuf* target) : std::ostream(target) { imbue(fileNumbers()); }
};

} // namespace record_frame
