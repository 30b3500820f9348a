#include "mvcontrol/controls/edit_units.h"

#include "mvcontrol/frame/units.h"

namespace mv {

EditUnits::EditUnits()
{
    LoadUnitSettings();
    converter_ = GetUnitConverter();
}

std::string EditUnits::SelectUnitKind(TMvUnitType kind)
{
    if (!converter_)
        return {};
    Check(converter_->SelectUnitKind(kind));
    return kind == utNone ? "" : ToUtf8(Ask(*converter_, &IMVUnitConverter::GetSettingsUnitName, kind));
}

TUnitInfo EditUnits::Info(std::string_view unit) const
{
    return converter_ ? Ask(*converter_, &IMVUnitConverter::GetUnitInfo, ToWide(unit)) : TUnitInfo();
}

double EditUnits::Convert(std::string_view from, std::string_view to, double value) const
{
    return converter_ ? Ask(*converter_, &IMVUnitConverter::Convert, ToWide(from), ToWide(to), value) : value;
}

double EditUnits::ToBaseUnit(std::string_view unit, double value) const
{
    return converter_ ? Ask(*converter_, &IMVUnitConverter::ToBaseUnit, ToWide(unit), value) : value;
}

double EditUnits::FromBaseUnit(TMvUnitType kind, std::string_view unit, double value) const
{
    if (!converter_)
        return value;
    return Convert(ToUtf8(Ask(*converter_, &IMVUnitConverter::GetBaseUnitName, kind)), unit, value);
}

} // namespace mv
