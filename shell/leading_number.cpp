#include "leading_number.h"

#include <charconv>
#include <cmath>
#include <string>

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

std::optional<int> inRange(double v)
{
    if (!(v > kMin - 1.0 && v < kMax + 1.0)) return std::nullopt;
    double r = std::floor(v);
    const double frac = v - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < kMin || r > kMax) return std::nullopt;
    return static_cast<int>(r);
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
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') num.push_back('-');
        ++i;
    }
    int intDigits = 0;      // integer digits after leading zeros
    int fracZeros = 0;      // zeros after the point before the first other digit
    bool anyDigit = false, nonZero = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (s[i] != '0') nonZero = true;
        if (nonZero) ++intDigits;
        num.push_back(s[i]);
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (s[i] != '0') nonZero = true;
            else if (!nonZero) ++fracZeros;
            num.push_back(s[i]);
        }
    }
    if (!anyDigit || !nonZero) return 0;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
            if (negative) exponent = -exponent;
        }
    }
    // Order of magnitude: beyond a few digits the value cannot be in range,
    // and far below zero it rounds to 0.
    const long long magnitude = (intDigits > 0 ? intDigits : -fracZeros) + exponent;
    if (magnitude > 6) return std::nullopt;
    if (magnitude < -6) return 0;

    num += 'e' + std::to_string(exponent);
    double value = 0;
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
    (void)end;
    if (ec != std::errc()) return std::nullopt;
    return inRange(value);
}

} // namespace shell
