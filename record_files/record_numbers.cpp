#include "record_numbers.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace record_frame {

namespace {

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// What std::num_get takes of a floating-point number in the "C" locale,
// written as it takes it: the sign, one "0" for any run of leading zeros,
// the digits and the point, "e" and the exponent's sign and digits.
template <class Iterator>
std::string takeNumber(Iterator& in, const Iterator& end)
{
    std::string text;
    bool atEnd = in == end;
    char ch = atEnd ? '\0' : *in;
    const auto next = [&] {
        atEnd = ++in == end;
        if (!atEnd) {
            ch = *in;
        }
    };
    if (!atEnd && (ch == '+' || ch == '-')) {
        text += ch;
        next();
    }
    bool mantissa = false;
    while (!atEnd && ch == '0') {
        if (!mantissa) {
            text += '0';
            mantissa = true;
        }
        next();
    }
    bool point = false;
    bool exponent = false;
    while (!atEnd) {
        if (isDigit(ch)) {
            text += ch;
            mantissa = true;
        } else if (ch == '.' && !point && !exponent) {
            text += '.';
            point = true;
        } else if ((ch == 'e' || ch == 'E') && !exponent && mantissa) {
            text += 'e';
            exponent = true;
            next();
            if (!atEnd && (ch == '+' || ch == '-')) {
                text += ch;
            } else {
                continue;
            }
        } else {
            break;
        }
        next();
    }
    return text;
}

// True when the unsigned number `text` (digits, a point, an exponent) is at
// least 1 in magnitude.
bool atLeastOne(std::string_view text)
{
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) {
        return false;
    }
    // The power of ten of the first digit that is not 0.
    long long power =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (e != std::string_view::npos) {
        const std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        long long exponent = 0;
        for (const char ch : digits) {
            if (isDigit(ch) && exponent < 1'000'000'000) {
                exponent = exponent * 10 + (ch - '0');
            }
        }
        power += negative ? -exponent : exponent;
    }
    return power >= 0;
}

// The value of `text` as std::num_get stores it in the "C" locale, with the
// state it sets.
template <class Float>
void convert(const std::string& text, Float& value, std::ios_base::iostate& state)
{
    const char* first = text.data();
    const char* const last = first + text.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+')) {
        ++first;
    }
    Float magnitude = 0;
    const auto [stop, error] = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (first == last || stop != last || error == std::errc::invalid_argument) {
        value = 0;
        state = std::ios_base::failbit;
    } else if (error == std::errc::result_out_of_range && atLeastOne({first, static_cast<std::size_t>(last - first)})) {
        value = negative ? -std::numeric_limits<Float>::max() : std::numeric_limits<Float>::max();
        state = std::ios_base::failbit;
    } else {
        if (error == std::errc::result_out_of_range) {
            magnitude = 0;
        }
        value = negative ? -magnitude : magnitude;
    }
}

class NumberGet : public std::num_get<char> {
protected:
    iter_type do_get(iter_type in, iter_type end, std::ios_base&, std::ios_base::iostate& state,
                     float& value) const override
    {
        return get(in, end, state, value);
    }

    iter_type do_get(iter_type in, iter_type end, std::ios_base&, std::ios_base::iostate& state,
                     double& value) const override
    {
        return get(in, end, state, value);
    }

private:
    template <class Float>
    static iter_type get(iter_type in, iter_type end, std::ios_base::iostate& state, Float& value)
    {
        convert(takeNumber(in, end), value, state);
        if (in == end) {
            state |= std::ios_base::eofbit;
        }
        return in;
    }
};

// Doubles (and the floats that streams widen to double) in the default
// format; any other format goes to the facet of `base`.
class NumberPut : public std::num_put<char> {
public:
    explicit NumberPut(const std::locale& base) : base_(base) {}

protected:
    iter_type do_put(iter_type out, std::ios_base& str, char_type fill, double value) const override
    {
        constexpr auto formatting =
            std::ios_base::floatfield | std::ios_base::showpos | std::ios_base::showpoint | std::ios_base::uppercase;
        if ((str.flags() & formatting) != 0 || str.width() != 0 || str.precision() < 0) {
            return std::use_facet<std::num_put<char>>(base_).put(out, str, fill, value);
        }
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                           static_cast<int>(str.precision()));
        if (written.ec != std::errc()) {
            return std::use_facet<std::num_put<char>>(base_).put(out, str, fill, value);
        }
        return std::copy(text, written.ptr, out);
    }

private:
    std::locale base_;
};

} // namespace

const std::locale& fileNumbers()
{
    static const std::locale numbers(std::locale(std::locale(), new NumberGet), new NumberPut(std::locale()));
    return numbers;
}

} // namespace record_frame
