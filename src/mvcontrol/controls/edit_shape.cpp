#include "mvcontrol/controls/edit_shape.h"

#include "mvcontrol/frame/units.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace mv {

namespace {

constexpr int kFloatDigits = 16;
constexpr int kIntegerDigits = 10;
constexpr int kTextLength = 15;
constexpr int kDmsDecimals = 6;

// In the order of TMvUnitType.
constexpr std::int32_t PrecisionSettings::*kPrecisions[] = {
    &PrecisionSettings::PrecisionGeneral,    &PrecisionSettings::PrecisionLength,
    &PrecisionSettings::PrecisionArea,       &PrecisionSettings::PrecisionAngle,
    &PrecisionSettings::PrecisionElevation,  &PrecisionSettings::PrecisionCoordinate,
    &PrecisionSettings::PrecisionCoordinate, &PrecisionSettings::PrecisionVolume,
    &PrecisionSettings::PrecisionWeight,     &PrecisionSettings::PrecisionVelocity,
    &PrecisionSettings::PrecisionSlope,      &PrecisionSettings::PrecisionLength,
    &PrecisionSettings::PrecisionFlow};
static_assert(std::size(kPrecisions) == utFlow + 1);

int DigitsBeforePoint(std::string_view picture)
{
    return static_cast<int>(std::min(picture.find('.'), picture.size()));
}

int DigitsAfterPoint(std::string_view picture)
{
    const std::size_t point = picture.rfind('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
}

std::string DmsPicture(int decimals)
{
    return "####.##.##." + std::string(decimals, '#');
}

// Also matches a number that is not yet complete.
EditMask NumberMask(int digits, int decimals)
{
    const std::string whole = digits > 0 ? fmt::format(R"(\d{{0,{}}})", digits) : R"(\d*)";
    const std::string fraction = decimals > 0 ? fmt::format(R"((\.\d{{0,{}}})?)", decimals) : "";
    return {EditMask::Kind::RegularExpression, "-?" + whole + fraction};
}

} // namespace

void EditShape::SetDataType(TMvEditDataType type)
{
    if (std::exchange(dataType_, type) != type)
        SetupForDataType();
}

void EditShape::SetUnit(TMvUnitType type, std::string_view name)
{
    unitType_ = type;
    unitName_ = name;
    if (dataType_ == edtFloat)
        SetupForDataType();
}

void EditShape::SetPictureMask(const ShortText& picture)
{
    std::string wanted(picture.Bytes());
    if (wanted == picture_)
        return;
    if (dataType_ == edtString) {
        picture_.assign(wanted.size(), 'X');
    } else if (dataType_ == edtInteger) {
        if (wanted.size() <= kIntegerDigits)
            picture_.assign(wanted.size(), '#');
    } else if (IsDmsDisplay()) {
        picture_ = DmsPicture(DecimalsWith(wanted));
    } else if (DigitsBeforePoint(wanted) < kFloatDigits) {
        for (char& c : wanted)
            c = c == '.' ? '.' : '#';
        picture_ = wanted;
    }
}

int EditShape::MaxLength() const
{
    return dataType_ == edtString ? static_cast<int>(picture_.size()) : 0;
}

void EditShape::SetMaxLength(int length)
{
    if (dataType_ == edtString && length >= 1 && length <= static_cast<int>(ShortText::kCapacity))
        picture_.assign(length, 'X');
}

int EditShape::Decimals() const
{
    return DecimalsWith(picture_);
}

bool EditShape::IsDmsDisplay() const
{
    return (IsAngleUnit(unitType_) || IsCoordinateUnit(unitType_)) && IsDmsUnitName(unitName_);
}

bool EditShape::IsChainageDisplay() const
{
    return IsChainageUnit(unitType_) && IsKmPlusUnitName(unitName_);
}

EditMask EditShape::BuildEditMask() const
{
    if (dataType_ == edtString)
        return {};
    if (dataType_ == edtInteger)
        return NumberMask(static_cast<int>(picture_.size()), 0);
    if (IsDmsDisplay())
        return {EditMask::Kind::Standard, fmt::format("####°00'00.{}\";_", std::string(Decimals(), '0'))};
    return NumberMask(IntegerDigits(), Decimals());
}

void EditShape::SetupForDataType()
{
    switch (dataType_) {
    case edtFloat:
        picture_ = IsDmsDisplay() ? DmsPicture(kDmsDecimals) : BuildFloatPictureMask();
        break;
    case edtInteger:
        picture_.assign(kIntegerDigits, '#');
        break;
    case edtString:
        picture_.assign(kTextLength, 'X');
        unitType_ = utNone;
        unitName_.clear();
        break;
    }
}

std::string EditShape::BuildFloatPictureMask() const
{
    const int decimals = Decimals();
    const bool keepsDigits = decimals > 0 && picture_.find('#') != std::string::npos;
    const std::string whole(keepsDigits ? DigitsBeforePoint(picture_) : kFloatDigits, '#');
    return decimals > 0 ? whole + '.' + std::string(decimals, '#') : whole;
}

int EditShape::DecimalsWith(std::string_view picture) const
{
    if (dataType_ != edtFloat)
        return 0;
    return unitAndPrecision_ == byDesign ? DigitsAfterPoint(picture) : Precisions().*kPrecisions[unitType_];
}

int EditShape::IntegerDigits() const
{
    return unitAndPrecision_ == byDesign ? DigitsBeforePoint(picture_) : kFloatDigits;
}

} // namespace mv
