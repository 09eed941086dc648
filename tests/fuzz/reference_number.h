// A second, independent reading of a list's text by its leading number,
// written from the rule alone and kept plain rather than fast, so the
// program's reader can be checked against it on any text.
//
// The rule: drop every blank, tab and line feed wherever it stands; read the
// longest beginning that forms a number (an optional sign, decimal digits
// with at most one full stop, then optionally E or D in either case, an
// optional sign and digits), or after &H / &O the hexadecimal or octal digits;
// a text with no number at its start reads as 0; round to the nearest whole
// number, halves to the even one. A value outside -32768..32767 is no number.
//
// The arithmetic is exact: the digits are kept as a string and the value is
// only ever compared with the 16-bit range, so no length of input and no
// exponent can overflow or lose a digit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

inline int digitValue(char16_t c, int base)
{
    int v = -1;
    if (c >= u'0' && c <= u'9') v = c - u'0';
    else if (c >= u'a' && c <= u'f') v = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') v = c - u'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

inline std::optional<int> inRange(std::int64_t v)
{
    if (v < -32768 || v > 32767) return std::nullopt;
    return int(v);
}

// The digits after &H or &O: no sign, no point, no exponent.
inline std::optional<int> readPrefixed(std::u16string_view s, int base)
{
    std::int64_t v = 0;
    for (char16_t c : s) {
        const int d = digitValue(c, base);
        if (d < 0) break;
        v = v * base + d;
        if (v > 32767) return std::nullopt; // more digits only make it larger
    }
    return int(v);
}

inline std::optional<int> leadingNumber(std::u16string_view text)
{
    std::u16string s;
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;

    if (s.size() >= 2 && s[0] == u'&') {
        if (s[1] == u'H' || s[1] == u'h') return readPrefixed(std::u16string_view(s).substr(2), 16);
        if (s[1] == u'O' || s[1] == u'o') return readPrefixed(std::u16string_view(s).substr(2), 8);
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    std::u16string whole, fraction;
    while (i < s.size() && isDigit(s[i])) whole += s[i++];
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) fraction += s[i++];
    }
    if (whole.empty() && fraction.empty()) return 0; // no number at the start

    // The exponent counts only when a digit follows the letter and its sign.
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) expNegative = s[j++] == u'-';
        if (j < s.size() && isDigit(s[j])) {
            // Far beyond any length of text: saturating there changes no outcome.
            const std::int64_t cap = 1'000'000'000'000;
            while (j < s.size() && isDigit(s[j])) {
                exponent = exponent * 10 + (s[j++] - u'0');
                if (exponent > cap) exponent = cap;
            }
            if (expNegative) exponent = -exponent;
        }
    }

    // value = digits x 10^shift, digits without leading zeros.
    std::u16string digits = whole + fraction;
    const std::size_t firstNonZero = digits.find_first_not_of(u'0');
    if (firstNonZero == std::u16string::npos) return 0;
    digits.erase(0, firstNonZero);
    const std::int64_t shift = exponent - std::int64_t(fraction.size());
    const std::int64_t wholeDigits = std::int64_t(digits.size()) + shift; // digits before the point

    if (wholeDigits > 5) return std::nullopt; // at least 100000

    std::int64_t rounded = 0;
    if (wholeDigits < 0) {
        rounded = 0; // below 0.1
    } else {
        std::int64_t integer = 0;
        for (std::int64_t k = 0; k < wholeDigits; ++k)
            integer = integer * 10 + (k < std::int64_t(digits.size()) ? digits[std::size_t(k)] - u'0' : 0);
        const std::u16string_view rest = wholeDigits < std::int64_t(digits.size())
                                             ? std::u16string_view(digits).substr(std::size_t(wholeDigits))
                                             : std::u16string_view();
        rounded = integer;
        if (!rest.empty()) {
            const bool tail = rest.find_first_not_of(u'0', 1) != std::u16string_view::npos;
            const bool moreThanHalf = rest[0] > u'5' || (rest[0] == u'5' && tail);
            const bool half = rest[0] == u'5' && !moreThanHalf;
            if (moreThanHalf || (half && integer % 2 == 1)) ++rounded;
        }
    }
    return inRange(negative ? -rounded : rounded);
}

} // namespace reference
