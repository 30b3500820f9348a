// Numbers to and from text, with "." as the decimal point whatever the locale.
#pragma once

#include "sdk/short_string.h"

#include <cstdint>

namespace mv {

// Blanks are ignored. A malformed text gives the digits before its first bad character, without their sign.
double StrToFloatTr(const ShortText& text);
// Hexadecimal after "$", "x", "X" or "0x".
std::int32_t StrToIntTr(const ShortText& text);

// Right-justified in `width`, which grows up to 20 for a number that needs it; beyond that, scientific notation.
// A number that rounds to zero has no sign.
ShortText FloatToStrFit(int width, int decimals, double value);
// Without padding. Given a decimal separator, the locale's thousands grouping comes with it.
ShortText FloatToText(int decimals, const ShortText& separator, double value);
ShortText FloatToTextSep(int decimals, char separator, double value);
ShortText FloatToIntText(double value);

enum class NumberLayout {
    Fit,
    Trimmed,
    Signed,
    BlankZero,
    CentredDashZero,
    Centred,
    RightDashZero,
    Left,
    ZeroFilled,
    WithoutPoint,
    EmptyZero
};

ShortText FormatNumberKind(int width, int decimals, NumberLayout kind, double value);

// "1234567.89" gives "1,234,567.89".
ShortText FormatThousands(const ShortText& number);

// Chainage: 1234.5678 metres is "1+234.568".
ShortText FormatStation(int decimals, int width, double metres);
ShortText FormatStationText(int decimals, double metres);
ShortText FormatStationField(int decimals, double metres);

constexpr std::uint16_t HiWordOf(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value >> 16);
}

constexpr std::uint16_t LoWordOf(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value);
}

constexpr void SetMaskBit(std::uint32_t& mask, unsigned bit)
{
    if (bit < 32)
        mask |= 1U << bit;
}

} // namespace mv
