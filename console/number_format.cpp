/*
 * Builds the classic locale with a replacement num_put facet that writes a NaN whose sign bit is
 * set by itself and passes other floating-point values to the standard facet.
 */
#include "number_format.hpp"

#include <algorithm>
#include <cmath>
#include <ios>
#include <string>

namespace number_format {

namespace {

// Declares no id of its own, so it takes the place of num_put<char> in the locale.
class NumberPut : public std::num_put<char> {
protected:
    iter_type do_put(iter_type out, std::ios_base& str, char_type fill, double v) const override
    {
        return negativeNan(v) ? putNegativeNan(out, str, fill) : std::num_put<char>::do_put(out, str, fill, v);
    }

    iter_type do_put(iter_type out, std::ios_base& str, char_type fill, long double v) const override
    {
        return negativeNan(v) ? putNegativeNan(out, str, fill) : std::num_put<char>::do_put(out, str, fill, v);
    }

private:
    template <class Float>
    static bool negativeNan(Float v)
    {
        // The sign needs signbit, since a NaN compares false with zero either way.
        return std::isnan(v) && std::signbit(v);
    }

    // "-nan", or "-NAN" in upper case, padded to the field's width like any
    // number: the fill after it, between the sign and the letters, or before.
    static iter_type putNegativeNan(iter_type out, std::ios_base& str, char_type fill)
    {
        const std::string letters = (str.flags() & std::ios_base::uppercase) ? "NAN" : "nan";
        // Reads the width and resets it to 0, as formatted output must, so the next field is not
        // padded too.
        const std::streamsize width = str.width(0);
        // The text takes 4 characters, so width 7 gives 3 fills; max stops a smaller width from
        // becoming a huge size.
        const std::string padding(static_cast<std::size_t>(std::max<std::streamsize>(width - 4, 0)), fill);
        const auto adjust = str.flags() & std::ios_base::adjustfield;
        std::string text;
        if (adjust == std::ios_base::left) {
            text = "-" + letters + padding;
        } else if (adjust == std::ios_base::internal) {
            text = "-" + padding + letters;
        } else {
            text = padding + "-" + letters;
        }
        return std::copy(text.begin(), text.end(), out);
    }
};

} // namespace

std::locale classicNumbers()
{
    // The locale owns the facet and deletes it with its last user.
    return std::locale(std::locale::classic(), new NumberPut);
}

} // namespace number_format
