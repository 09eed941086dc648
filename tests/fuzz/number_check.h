// The program's leading-number reader checked against the reference reader
// on one text; shared by the fuzz target and the replay of its corpus.
#pragma once

#include "leading_number.h"
#include "reference_number.h"

#include <QString>

#include <optional>
#include <string>

namespace reference {

inline std::string describe(std::optional<int> v) { return v ? std::to_string(*v) : std::string("no number"); }

// Empty where both readers agree, else what each read.
inline std::string disagreement(const QString &text)
{
    const std::optional<int> program = shell::leadingNumber(text);
    const std::optional<int> ref =
        leadingNumber(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
    if (program == ref) return {};
    return "the reader gives " + describe(program) + ", the reference " + describe(ref);
}

// The text a fuzz input stands for.
inline QString textOf(const char *data, std::size_t size) { return QString::fromUtf8(data, qsizetype(size)); }

} // namespace reference
