/*
 * Derives a column's kind from its declared type and converts values to what that kind stores. Fit
 * chooses the conversion by type; the number, integer and date paths build on Number, Integer and
 * Date, which callers can also use alone. A value that does not fit ends in Refuse, whose Error
 * names both the value and the column.
 */
#include "platform/database/field_def.h"

#include "sdk/short_string.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace mv::platform {

namespace {

// The first of these that a declared type contains decides.
constexpr std::pair<std::string_view, TFieldType> kTypeWords[] = {
    {"CHAR", ftString}, {"TEXT", ftString},  {"CLOB", ftString},  {"BINARY", ftBlob},  {"BLOB", ftBlob},
    {"INT", ftInteger}, {"LONG", ftInteger}, {"BOOL", ftInteger}, {"DOUB", ftFloat},   {"REAL", ftFloat},
    {"FLOA", ftFloat},  {"NUM", ftFloat},    {"DEC", ftFloat},    {"DATE", ftDateTime}};

[[noreturn]] void Refuse(const FieldDef& field, const Value& value, std::string_view wanted)
{
    throw Error(fmt::format("\"{}\" değeri {} alanına uymuyor: {} olmalı.", TextOf(value), field.name, wanted));
}

std::string FitText(const FieldDef& field, const Value& value)
{
    std::string text = TextOf(value);
    // Counts UTF-8 characters by skipping continuation bytes: "ğ" is two bytes but one letter, so
    // twenty of them fit a size of 20.
    const std::size_t letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (field.size > 0 && letters > field.size)
        Refuse(field, value, fmt::format("en çok {} karakter", field.size));
    return text;
}

std::int64_t FitInteger(const FieldDef& field, const Value& value)
{
    // Integer rounds, so comparing with the unrounded number finds fractions: 3.0 is stored as 3,
    // while 2.5 rounds to 2 and is refused.
    const std::int32_t integer = field.Integer(value);
    if (integer != field.Number(value))
        Refuse(field, value, "tamsayı");
    return integer;
}

std::string FitDate(const FieldDef& field, const Value& value)
{
    const auto text = DateText(field.Date(value));
    if (!text)
        Refuse(field, value, "tarih");
    return *text;
}

} // namespace

FieldDef FieldDef::Declared(std::string name, std::string_view declaredType)
{
    FieldDef field{std::move(name)};
    const std::string upper = AsciiUpper(declaredType);
    // The order of the list decides, not that of the text: "LONGBINARY" meets BINARY before LONG
    // and is a blob. With no match the type stays ftUnknown.
    const auto known = std::ranges::find_if(
        kTypeWords, [&](const auto& entry) { return upper.find(entry.first) != std::string::npos; });
    if (known != std::end(kTypeWords))
        field.type = known->second;
    // For "VARCHAR(20)" the search starts at the parenthesis and reads 20, stopping at ")".
    // Without a parenthesis nothing is found and the size stays 0, no limit.
    if (const std::size_t digits = upper.find_first_of("123456789", upper.find('('));
        field.type == ftString && digits != std::string::npos)
        std::from_chars(upper.data() + digits, upper.data() + upper.size(), field.size);
    return field;
}

Value FieldDef::Fit(const Value& value) const
{
    if (type == ftAutoInc)
        throw Error(fmt::format("{} alanı bir sayaçtır; değiştirilemez.", name));
    if (IsNull(value) || type == ftUnknown || type == ftBlob)
        return value;
    if (type == ftString)
        return FitText(*this, value);
    // Text columns have returned by now and keep an empty text; in a number or date column it
    // means Null.
    if (value == Value(std::string()))
        return Null();
    if (type == ftInteger)
        return FitInteger(*this, value);
    if (type == ftDateTime)
        return FitDate(*this, value);
    return Number(value);
}

double FieldDef::Number(const Value& value) const
{
    const auto number = NumberOf(value);
    if (!number)
        Refuse(*this, value, "sayı");
    return *number;
}

std::int32_t FieldDef::Integer(const Value& value) const
{
    using Limits = std::numeric_limits<std::int32_t>;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // The range is checked while still a double, because casting a number out of range is
    // undefined.
    const double number = std::nearbyint(Number(value));
    if (number < Limits::min() || number > Limits::max())
        Refuse(*this, value, fmt::format("{} ile {} arasında", Limits::min(), Limits::max()));
    return static_cast<std::int32_t>(number);
}

double FieldDef::Date(const Value& value) const
{
    const auto days = DateOf(value);
    if (!days)
        Refuse(*this, value, "tarih (GG.AA.YYYY)");
    return *days;
}

} // namespace mv::platform
