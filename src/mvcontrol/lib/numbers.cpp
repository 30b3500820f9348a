#include "mvcontrol/lib/numbers.h"

#include "mvcontrol/lib/picture.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"
#include "platform/locale.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace mv {

namespace {

constexpr int kWidestFit = 20;
constexpr int kLongest = ShortText::kCapacity;

ShortText WithoutBlanks(const ShortText& text)
{
    std::string bytes(text.Bytes());
    std::erase(bytes, ' ');
    return ShortText::FromBytes(bytes);
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool present = text.starts_with(prefix);
    text.remove_prefix(present ? prefix.size() : 0);
    return present;
}

// True for a minus.
bool TakeSign(std::string_view& text)
{
    return !TakePrefix(text, "+") && TakePrefix(text, "-");
}

std::string Fixed(int decimals, double value)
{
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, kLongest));
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Grouped(std::string_view whole, std::string_view separator)
{
    const std::size_t sign = whole.starts_with('-') || whole.starts_with('+') ? 1 : 0;
    std::string grouped(whole);
    for (std::size_t end = whole.size(); end > sign + 3; end -= 3)
        grouped.insert(end - 3, separator);
    return grouped;
}

ShortText LaidOut(int width, int decimals, NumberLayout kind, double value)
{
    const ShortText fit = FloatToStrFit(width, decimals, value);
    const bool zero = !IsAboveEpsilon(value);
    switch (kind) {
    case NumberLayout::Fit:
        return fit;
    case NumberLayout::Trimmed:
        return WithoutBlanks(fit);
    case NumberLayout::Signed:
        return FormatPicture(
            width, "R", Concat(value >= 0 ? "+" : "", WithoutBlanks(FloatToStrFit(width - 1, decimals, value))));
    case NumberLayout::BlankZero:
        return zero ? Blanks(width) : fit;
    case NumberLayout::CentredDashZero:
        return zero ? FormatPicture(width, "C", "-") : fit;
    case NumberLayout::Centred:
        return FormatPicture(width, "C", WithoutBlanks(fit));
    case NumberLayout::RightDashZero:
        return zero ? FormatPicture(width, "R", "-") : fit;
    case NumberLayout::Left:
        return FormatPicture(width, "L", WithoutBlanks(fit));
    case NumberLayout::ZeroFilled:
        return FormatPicture(0, "Z", fit);
    case NumberLayout::WithoutPoint:
        return RemoveAll(".", FloatToStrFit(width + 1, decimals, value));
    case NumberLayout::EmptyZero:
        return zero ? ShortText() : WithoutBlanks(fit);
    }
    return {};
}

ShortText UnsignedStation(int decimals, int width, double metres)
{
    if (decimals <= 0)
        return FirstToken(FormatStationField(3, metres), ".");

    const int metresWidth = decimals + 4;
    double kilometres = std::trunc(metres / 1000);
    ShortText rest = FloatToText(decimals, "", std::fmod(metres, 1000));
    if (std::ssize(rest) > metresWidth) {
        kilometres += 1;
        rest = FloatToText(decimals, "", 0);
    }
    return FormatPicture(width, "R",
                         Concat(FloatToIntText(kilometres), "+", FormatPicture(metresWidth, "Z", rest)));
}

} // namespace

double StrToFloatTr(const ShortText& text)
{
    const ShortText compact = WithoutBlanks(text);
    std::string_view digits = compact.Bytes();
    const bool negative = TakeSign(digits);
    // from_chars would take a second sign, "inf" and "nan".
    if (digits.find_first_of("0123456789.") != 0)
        return 0;

    const char* const end = digits.data() + digits.size();
    double value = 0;
    if (const auto [stop, error] = std::from_chars(digits.data(), end, value); stop == end && error == std::errc())
        return negative ? -value : value;
    value = 0;
    std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    return value;
}

std::int32_t StrToIntTr(const ShortText& text)
{
    const std::string compact = AsciiUpper(WithoutBlanks(text).Bytes());
    std::string_view digits = compact;
    const bool negative = TakeSign(digits);
    const bool hexadecimal = TakePrefix(digits, "$") || TakePrefix(digits, "X") || TakePrefix(digits, "0X");
    const std::string_view alphabet = hexadecimal ? "0123456789ABCDEF" : "0123456789";
    const std::uint64_t largest = hexadecimal
                                      ? std::numeric_limits<std::uint32_t>::max()
                                      : std::numeric_limits<std::int32_t>::max() + (negative ? 1ULL : 0ULL);

    std::uint64_t value = 0;
    for (const char c : digits) {
        const std::size_t digit = alphabet.find(c);
        if (digit == std::string_view::npos || value * alphabet.size() + digit > largest)
            return static_cast<std::int32_t>(value);
        value = value * alphabet.size() + digit;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

ShortText FloatToStrFit(int width, int decimals, double value)
{
    width = std::clamp(width, 0, kLongest);
    const int widest = std::max(width, kWidestFit);
    const std::string fixed = Fixed(decimals, value);
    if (std::ssize(fixed) <= widest)
        return fmt::format("{:>{}}", fixed, width);
    return fmt::format("{:>{}.{}E}", value, widest, std::min(widest - 9, 16));
}

ShortText FloatToText(int decimals, const ShortText& separator, double value)
{
    if (separator.empty())
        return WithoutBlanks(FloatToStrFit(30, decimals, value));
    return FloatToTextSep(decimals, separator.Bytes().front(), value);
}

ShortText FloatToTextSep(int decimals, char separator, double value)
{
    const auto [whole, fraction] = SplitAtDelimiter(Fixed(decimals, value), ".");
    const ShortText grouped = Grouped(whole.Utf8(), platform::ThousandSeparator());
    return fraction.empty() ? grouped : Concat(grouped, ShortText::FromBytes({&separator, 1}), fraction);
}

ShortText FloatToIntText(double value)
{
    return WithoutBlanks(FloatToStrFit(16, 0, value));
}

ShortText FormatNumberKind(int width, int decimals, NumberLayout kind, double value)
{
    width = std::clamp(width, 0, kLongest);
    ShortText text = LaidOut(width, decimals, kind, value);
    while (text.Contains("E") && width < kWidestFit)
        text = LaidOut(++width, decimals, kind, value);
    return text;
}

ShortText FormatThousands(const ShortText& number)
{
    const auto [whole, fraction] = SplitAtDelimiter(WithoutBlanks(number), ".");
    const ShortText grouped = ShortText::FromBytes(Grouped(whole.Bytes(), ","));
    return fraction.empty() ? grouped : Concat(grouped, ".", fraction);
}

ShortText FormatStation(int decimals, int width, double metres)
{
    const ShortText station = UnsignedStation(std::min(decimals, kLongest), width, std::abs(metres));
    return metres < 0 ? FormatPicture(width, "R", Concat("-", WithoutBlanks(station))) : station;
}

ShortText FormatStationText(int decimals, double metres)
{
    return WithoutBlanks(FormatStation(decimals, 16, metres));
}

ShortText FormatStationField(int decimals, double metres)
{
    return FormatStation(decimals, 10, metres);
}

} // namespace mv
