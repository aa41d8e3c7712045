// The number format of every stream.
#pragma once

#include <locale>

namespace number_format {

// The classic locale, with numbers written as glibc writes them on every
// platform: a NaN with its sign bit set is "-nan" (MinGW's printf drops the
// sign).
std::locale classicNumbers();

} // namespace number_format
