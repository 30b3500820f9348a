// What a column or a parameter holds, and how it reads as another type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv::platform {

using Null = std::monostate;
using Blob = std::vector<std::byte>;
// A date is the text "YYYY-MM-DD HH:MM:SS", as SQLite's own functions have it.
using Value = std::variant<Null, std::int64_t, double, std::string, Blob>;
using Values = std::vector<Value>;

inline bool IsNull(const Value& value)
{
    return std::holds_alternative<Null>(value);
}

// Numbers are written and read as the user's locale has them. NULL is the empty text, and both are 0.
// The last two give nothing for a value that is not of their kind.
std::string TextOf(const Value& value);
std::optional<double> NumberOf(const Value& value);
// Days since 1899-12-30. A text is "YYYY-MM-DD" or "DD.MM.YYYY", with or without a time.
std::optional<double> DateOf(const Value& value);

// Nothing outside the years 100 to 9999.
std::optional<std::string> DateText(double days);

} // namespace mv::platform
