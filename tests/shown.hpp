// For the GoogleTest cases of the programs.
#pragma once

#include <sstream>
#include <string>

// `value` as a stream prints it in its default format, as the programs
// print their results.
template <class T>
std::string shown(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
