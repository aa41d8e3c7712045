// What the record-file programs share beside the menu managers' frame: the
// go-again question and the listing of a file's records.
#pragma once

#include "console.hpp"
#include "data_file.hpp"

#include <iostream>
#include <string>

namespace file_listing {

inline constexpr const char* repeatQuestion = "\n\tDesea procesar nuevamente: S o N\t";

// Prints `header`, then one row per record of `in`, `rowWait` ms after
// each, until a record does not read completely or the file ends; then
// `closing`. `readRecord(in)` reads one record; `showRow()` prints the one
// just read.
template <class Read, class Show>
void listRecords(std::istream& in, const char* header, Read readRecord, Show showRow, unsigned rowWait,
                 const char* closing)
{
    std::cout << header;
    while (readRecord(in)) {
        showRow();
        waitMs(rowWait);
    }
    std::cout << closing;
}

// What a program that only reads its file says, after what it showed, when
// the file exists and cannot be read to its end (a directory or a pipe in
// its place, a read error).
inline void reportUnreadable(const char* fileName)
{
    std::cout << "\n\tError. No se pudo leer el archivo " << fileName;
}

// The same for the file `fileName`, read through the data file's reader,
// opened with a second try if the first fails, and closed on return. A
// record cut by a read error is not shown; such a file is said after
// `closing`.
template <class Read, class Show>
void listRecords(const char* fileName, const char* header, Read readRecord, Show showRow, unsigned rowWait,
                 const char* closing)
{
    data_file::ReadBuffer source;
    if (!source.open(fileName)) {
        source.open(fileName);
    }
    std::istream in(&source);
    listRecords(
        in, header, [&readRecord, &source](std::istream& from) { return readRecord(from) && !source.failed(); },
        showRow, rowWait, closing);
    if (source.failed()) {
        reportUnreadable(fileName);
    }
}

} // namespace file_listing
