// Numbers, dates and letter case as the user's locale has them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv::platform {

std::string DecimalSeparator();
std::string ThousandSeparator();

// Fixed notation without grouping.
std::string FormatFixed(double value, int decimals);

// A finite number with the locale's decimal separator, no grouping and an optional exponent.
// White space may surround it; anything else makes it no number.
std::optional<double> ParseNumber(std::string_view text);

std::string TodayText();
std::string NowText();

} // namespace mv::platform
