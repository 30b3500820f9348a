/*
 * Holds the value of an edit as nothing, a number in the current unit, or a text. SetText sends
 * what was typed through Read, and Text writes it back; GetBaseValue and SetBaseValue convert to
 * and from the base unit. Text that should be a number but cannot be read is kept as it is, until
 * ValidateText reports it. The shape decides how a value is read and written, so a change of type
 * or unit must deal with the value before the shape forgets the old one.
 */
#include "mvcontrol/controls/edit_model.h"

#include "mvcontrol/frame/angle_text.h"
#include "mvcontrol/frame/units.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/resources/strings.h"
#include "platform/locale.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mv {

namespace {

// With "." as the point, and nothing else in the text.
std::optional<double> ReadNumber(std::string_view text)
{
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12m" is no number. from_chars also reads "inf" and
    // "nan", which isfinite turns away. It skips no leading blanks, hence the trimming by the
    // callers.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool ConsistsOf(std::string_view text, std::string_view characters)
{
    // True for an empty text, which HoldsNothing relies on.
    return text.find_first_not_of(characters) == std::string_view::npos;
}

// An empty input mask, or a number that has only been begun.
bool HoldsNothing(std::string_view text)
{
    return ConsistsOf(text, " _-.°'\"");
}

} // namespace

void EditModel::SetDataType(TMvEditDataType type)
{
    if (type == shape_.DataType())
        return;
    // Taken while the old type still decides the format, then read again under the new one: the
    // text "12.5" becomes the number 12.5. A number that becomes a text keeps only the decimals
    // that Text writes.
    const std::string text = Text();
    shape_.SetDataType(type);
    SetText(text);
}

void EditModel::SetUnitType(TMvUnitType type)
{
    const std::string name = units_.SelectUnitKind(type);
    // Between two kinds there is nothing to convert, so the number stays.
    if (type == shape_.UnitType())
        value_ = InUnit(name);
    // A unit belongs to a number, so any kind but utNone makes the edit a float edit.
    if (type != utNone)
        SetDataType(edtFloat);
    shape_.SetUnit(type, name);
}

void EditModel::ChangeUnit(std::string_view name)
{
    if (SameAsciiText(name, shape_.UnitName()))
        return;
    // InUnit takes the old unit from the shape, so it must run before SetUnit replaces the name.
    value_ = InUnit(name);
    shape_.SetUnit(shape_.UnitType(), name);
}

std::string EditModel::Text() const
{
    if (const double* number = std::get_if<double>(&value_)) {
        const int decimals = shape_.Decimals();
        return (shape_.IsDmsDisplay() ? FormatDegAsDMS(decimals, *number) : FloatToText(decimals, "", *number))
            .Utf8();
    }
    return IsEmpty() ? "" : std::get<std::string>(value_);
}

void EditModel::SetText(std::string_view text)
{
    value_ = Read(text);
}

std::string EditModel::GetValueText() const
{
    const std::string text =
        IsKmPlusUnitName(shape_.UnitName()) ? FormatStationText(shape_.Decimals(), Number()).Utf8() : Text();
    return Properties.TrimBlanks ? std::string(Trimmed(text)) : text;
}

double EditModel::GetBaseValue() const
{
    // A text edit has no unit to convert from: "12.5" gives 12.5, and "abc" gives 0.
    if (shape_.DataType() == edtString)
        return ReadNumber(Trimmed(Text())).value_or(0);
    return IsConverted() ? units_.ToBaseUnit(shape_.UnitName(), Number()) : Number();
}

void EditModel::SetBaseValue(double value)
{
    // Less than, not unequal: std::clamp is undefined when the lower bound is above the upper.
    // With a range of 0 to 100, 120 becomes 100.
    if (Properties.MinValue < Properties.MaxValue)
        value = std::clamp(value, Properties.MinValue, Properties.MaxValue);
    if (shape_.DataType() == edtString)
        value_ = fmt::format("{}", value);
    else
        value_ = IsConverted() ? units_.FromBaseUnit(shape_.UnitType(), shape_.UnitName(), value) : value;
}

std::string EditModel::GetBaseValueText() const
{
    constexpr int kMostDecimals = 17; // all that a double holds
    const double value = GetBaseValue();
    const auto textWith = [&](int decimals) { return FloatToText(decimals, "", value).Utf8(); };
    int decimals = shape_.Decimals();
    if (!std::holds_alternative<double>(value_))
        return textWith(decimals);

    // Tries each number of decimals on a copy, which takes the text in and must then show the same
    // as this edit. In degrees, six decimals can be off by 0.0000005, or 0.0018 seconds, enough to
    // alter the third decimal of the seconds; seven are off by at most 0.00018.
    EditModel readBack = *this;
    readBack.Properties.MinValue = readBack.Properties.MaxValue = 0; // what it holds was let in already
    for (; decimals < kMostDecimals; ++decimals) {
        readBack.SetBaseValue(StrToFloatTr(textWith(decimals)));
        if (readBack.Text() == Text())
            break;
    }
    return textWith(decimals);
}

std::string EditModel::FormatForDisplay(bool focused) const
{
    if (shape_.DataType() == edtString)
        return Text();
    // Unreadable text is shown until the edit gets the focus, and then gives way to an empty
    // field.
    if (std::holds_alternative<std::string>(value_))
        return focused ? "" : Text();
    if (shape_.IsDmsDisplay())
        return IsEmpty() ? " " : Text();
    // With the focus the plain text that Read understands, without it the dressed-up number. An
    // empty value is blank with the focus and is written as 0 without it.
    return focused ? Text() : FormatNumber(Number());
}

std::string EditModel::KeyPress(std::string_view typed) const
{
    const bool upperCase = shape_.DataType() == edtString && Properties.UpperCase;
    std::string entered;
    // Goes byte by byte, which leaves other letters whole: no byte of a longer UTF-8 character
    // equals a comma or an i.
    for (const char c : typed) {
        // Read knows only the point, so "12,5" is entered as "12.5".
        if (c == ',' && shape_.DataType() == edtFloat)
            entered += '.';
        else if (c == 'i' && upperCase)
            entered += "İ";
        else
            entered += c;
    }
    return entered;
}

std::optional<std::string> EditModel::ValidateText()
{
    const bool missing = Properties.InputRequired && IsEmpty();
    if (shape_.DataType() == edtString)
        return missing ? std::optional(strings::kValueRequired()) : std::nullopt;
    if (std::holds_alternative<std::string>(value_))
        return strings::kValueNotANumber(Text());
    if (!shape_.IsDmsDisplay())
        return ValidateNumber();
    if (missing)
        return strings::kDmsRequired();
    // Turns an empty value that is not required into 0 degrees, which is why this method is not
    // const. A number stays as it is, and no range is checked for DMS.
    value_ = Number();
    return std::nullopt;
}

// The order matters: a mask without digits counts as empty before any parser sees it, and the DMS
// and station parsers get only texts made of their own characters. "1e3" contains an e, so even in
// a DMS edit it is read as the plain number 1000.
EditModel::Value EditModel::Read(std::string_view text) const
{
    if (shape_.DataType() == edtString)
        return text.empty() ? Value() : std::string(text);
    if (HoldsNothing(text))
        return {};
    if (shape_.IsDmsDisplay() && ConsistsOf(text, "0123456789 _+-.°'\""))
        return ParseDMS(text);
    if (IsKmPlusUnitName(shape_.UnitName()) && ConsistsOf(text, "0123456789 +-."))
        return ParseChainage(text);
    if (const auto number = ReadNumber(Trimmed(text)))
        return *number;
    // Kept so that the edit can show it and ValidateText can quote it in its message.
    return std::string(text);
}

EditModel::Value EditModel::InUnit(std::string_view name) const
{
    const std::string& old = shape_.UnitName();
    if (!std::holds_alternative<double>(value_) || SameAsciiText(name, old))
        return value_;
    // Coordinates are not converted: the number either stays the same or, between metres and DMS,
    // is dropped.
    if (!IsCoordinateUnit(shape_.UnitType()))
        return units_.Convert(old, name, Number());
    const bool lost =
        (IsMetreUnitName(old) && IsDmsUnitName(name)) || (IsDmsUnitName(old) && IsMetreUnitName(name));
    return lost ? Value() : value_;
}

// Turning a coordinate's degrees into metres would take a projection.
bool EditModel::IsConverted() const
{
    return shape_.DataType() == edtFloat && !IsCoordinateUnit(shape_.UnitType());
}

// Gives 0 for nothing and for a text too, so a caller that must tell these from a real 0 has to
// look at `value_` first.
double EditModel::Number() const
{
    const double* number = std::get_if<double>(&value_);
    return number ? *number : 0;
}

std::string EditModel::FormatNumber(double number) const
{
    if (shape_.IsChainageDisplay())
        return FormatStationText(shape_.Decimals(), number).Utf8();
    const bool grouped = Properties.UseThousandSeperator && !IsEmpty();
    return FloatToText(shape_.Decimals(), grouped ? platform::DecimalSeparator() : "", number).Utf8();
}

std::optional<std::string> EditModel::ValidateNumber() const
{
    const double number = Number();
    // A typed 0 counts as missing, just like an empty edit.
    if (Properties.InputRequired && number == 0)
        return strings::kValueRequired();
    // Both ends belong to the range: with 1 to 10, 10 passes and 10.5 does not.
    if (Properties.MinValue != Properties.MaxValue &&
        (number < Properties.MinValue || number > Properties.MaxValue))
        return strings::kValueOutOfRange(Properties.MinValue, Properties.MaxValue);
    return std::nullopt;
}

} // namespace mv
