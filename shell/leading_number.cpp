#include "leading_number.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace shell {

namespace {

constexpr int kMin = -32768;
constexpr int kMax = 32767;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without blanks, tabs and line feeds; anything outside ASCII
// becomes a character that no number continues with. Only as much is kept as
// a number could use, so very long texts cost nothing.
std::string compact(QStringView text)
{
    std::string out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n') continue;
        const char c = u < 0x80 ? static_cast<char>(u) : '\x01';
        const bool numeric = isDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'
                             || c == 'd' || c == 'D' || c == '&' || (c >= 'a' && c <= 'f')
                             || (c >= 'A' && c <= 'F') || c == 'h' || c == 'H' || c == 'o' || c == 'O';
        out.push_back(c);
        if (!numeric) break;
    }
    return out;
}

// Rounds digits.fraction to the nearest whole number, halves to the even
// one, exactly: the fraction's digits decide, never a binary approximation
// (8.500000000000000615 lies above the half and gives 9).
long long roundHalfEven(long long whole, std::string_view fraction)
{
    const std::size_t firstNonZero = fraction.find_first_not_of('0');
    if (firstNonZero == std::string_view::npos) return whole;
    const bool aboveHalf = fraction[0] > '5'
                           || (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string_view::npos);
    const bool half = fraction[0] == '5' && !aboveHalf;
    return whole + ((aboveHalf || (half && whole % 2 != 0)) ? 1 : 0);
}

std::optional<int> readRadix(const std::string &s, std::size_t pos, int radix)
{
    unsigned long long v = 0;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        int digit;
        if (isDigit(c)) digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        if (digit >= radix) break;
        v = v * radix + digit;
        if (v > static_cast<unsigned long long>(kMax)) return std::nullopt;
    }
    return static_cast<int>(v);
}

} // namespace

std::optional<int> leadingNumber(QStringView text)
{
    const std::string s = compact(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'h' || s[1] == 'H') return readRadix(s, 2, 16);
        if (s[1] == 'o' || s[1] == 'O') return readRadix(s, 2, 8);
        return 0;
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;     // every digit read, the point left out
    long long pointAt = 0;  // digits before the point
    int intDigits = 0;      // integer digits after leading zeros
    int fracZeros = 0;      // zeros after the point before the first other digit
    bool anyDigit = false, nonZero = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (s[i] != '0') nonZero = true;
        if (nonZero) ++intDigits;
        digits.push_back(s[i]);
    }
    pointAt = static_cast<long long>(digits.size());
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (s[i] != '0') nonZero = true;
            else if (!nonZero) ++fracZeros;
            digits.push_back(s[i]);
        }
    }
    if (!anyDigit || !nonZero) return 0;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
            if (negativeExponent) exponent = -exponent;
        }
    }
    // Order of magnitude: beyond a few digits the value cannot be in range,
    // and far below zero it rounds to 0.
    const long long magnitude = (intDigits > 0 ? intDigits : -fracZeros) + exponent;
    if (magnitude > 6) return std::nullopt;
    if (magnitude < -6) return 0;

    // Move the point by the exponent; the whole part then has a few digits.
    pointAt += exponent;
    long long whole = 0;
    for (long long k = 0; k < pointAt; ++k)
        whole = whole * 10 + (k < static_cast<long long>(digits.size()) ? digits[std::size_t(k)] - '0' : 0);
    std::string fraction;
    if (pointAt < 0) fraction.assign(std::size_t(-pointAt), '0');
    if (pointAt < static_cast<long long>(digits.size()))
        fraction += std::string_view(digits).substr(std::size_t(std::max(pointAt, 0LL)));
    const long long r = roundHalfEven(whole, fraction) * (negative ? -1 : 1);
    if (r < kMin || r > kMax) return std::nullopt;
    return static_cast<int>(r);
}

} // namespace shell
