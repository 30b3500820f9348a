/*
 * Reads a stored value as text, number or date, and writes day counts back as date text. A date is
 * a double: its whole part counts days from kDayZero, and the size of its fraction, whatever the
 * sign, is the time after midnight. ParseDate and DateText both keep to this rule, so they undo
 * each other to the second.
 */
#include "platform/database/value.h"

#include "platform/locale.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace mv::platform {

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = 1899y / December / 30;
constexpr double kFirstDay = (sys_days(100y / January / 1) - kDayZero).count();
constexpr double kLastDay = (sys_days(9999y / December / 31) - kDayZero).count();
constexpr double kSecondsPerDay = 86400;

std::string NumberText(double number)
{
    std::string text = fmt::format("{}", number);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : text.replace(point, 1, DecimalSeparator());
}

// The part of a day that follows a date: nothing, "HH:MM" or "HH:MM:SS".
std::optional<double> ParseTime(const char* text)
{
    if (*text == '\0')
        return 0;
    unsigned h = 0, m = 0, s = 0;
    // The separator is matched but not counted, so 2 means hours and minutes, and the seconds stay
    // 0: " 10:30" gives 37800 / 86400 = 0.4375.
    if (std::sscanf(text, "%*1[ T]%2u:%2u:%2u", &h, &m, &s) < 2 || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return (h * 3600 + m * 60 + s) / kSecondsPerDay;
}

std::optional<double> ParseDate(const std::string& text)
{
    int y = 0, length = 0;
    unsigned m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &y, &m, &d, &length) != 3 &&
        std::sscanf(text.c_str(), "%2u.%2u.%4d%n", &d, &m, &y, &length) != 3)
        return std::nullopt;
    const year_month_day date{year(y), month(m), day(d)};
    const auto time = ParseTime(text.c_str() + length);
    // date.ok() turns down days such as 30 February, which sscanf lets through.
    if (!date.ok() || y < 100 || !time)
        return std::nullopt;
    // Before day zero the fraction still counts forward from midnight.
    const double whole = (sys_days(date) - kDayZero).count();
    // 1899-12-29 06:00 is day -1 and becomes -1.25, not -0.75.
    return whole + std::copysign(*time, whole);
}

} // namespace

std::string TextOf(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&value))
        return NumberText(*number);
    return {};
}

// A blob, an infinity, a NaN or a text that ParseNumber refuses gives nothing.
std::optional<double> NumberOf(const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&value))
        return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value))
        return text->empty() ? 0 : ParseNumber(*text);
    return IsNull(value) ? std::optional(0.0) : std::nullopt;
}

std::optional<double> DateOf(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    // An empty text goes to NumberOf and so becomes 0, which is day zero.
    return text && !text->empty() ? ParseDate(*text) : NumberOf(value);
}

std::optional<std::string> DateText(double days)
{
    const double whole = std::trunc(days);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(whole >= kFirstDay && whole <= kLastDay))
        return std::nullopt;
    const year_month_day date = kDayZero + std::chrono::days(std::lround(whole));
    // The cap keeps a time that would round up to 86400 seconds at 23:59:59 instead of 24:00:00.
    const long second = std::lround(std::min(std::abs(days - whole) * kSecondsPerDay, kSecondsPerDay - 1));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), second / 3600, second / 60 % 60, second % 60);
}

} // namespace mv::platform
