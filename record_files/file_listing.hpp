// What the record-file programs share beside the menu managers' frame: the
// go-again question, the processing cycle of the programs without a menu
// (report_writer, advisor_check, property_viewer, register_viewer) and the
// listing of a file's records.
#pragma once

#include "console.hpp"

#include <fstream>
#include <iostream>
#include <string>

namespace file_listing {

inline constexpr const char* repeatQuestion = "\n\tDesea procesar nuevamente: S o N\t";

// Each pass clears the window, sets the colours and runs `pass`, then asks
// whether to go again. After the last pass: `closing`, the pause; status 0.
inline int runCycle(void (*pass)(), const char* closing)
{
    repeatCycle(repeatQuestion, 0, 200, pass);
    std::cout << closing << std::flush;
    pauseForKey();
    return 0;
}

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

// The same for the file `fileName`, opened with a second try if the first
// fails, and closed on return.
template <class Read, class Show>
void listRecords(const char* fileName, const char* header, Read readRecord, Show showRow, unsigned rowWait,
                 const char* closing)
{
    std::ifstream in(fileName);
    if (!in.is_open()) {
        in.open(fileName);
    }
    listRecords(in, header, readRecord, showRow, rowWait, closing);
}

} // namespace file_listing
