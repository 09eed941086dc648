// Reading a size list by the number at the start of its text.
#pragma once

#include <QStringView>

#include <optional>

namespace shell {

// The number at the start of the text, blanks, tabs and line feeds ignored
// wherever they stand: an optional sign, digits with at most one decimal
// point, an optional E or D exponent, or the &H / &O prefixes; rounded to the
// nearest whole number, halves to even. A text without a number reads as 0.
// A value outside -32768..32767 is no number at all (nullopt).
std::optional<int> leadingNumber(QStringView text);

} // namespace shell
