#pragma once

#include "sdk/units.h"

#include <string>
#include <string_view>

namespace mv {

// An edit's own unit converter. When the library is missing, no kind has a unit and no value is converted.
class EditUnits {
public:
    // Reads the unit settings afresh.
    EditUnits();

    // Returns the unit that the user's settings choose for the kind.
    std::string SelectUnitKind(TMvUnitType kind);

    TUnitInfo Info(std::string_view unit) const;
    double Convert(std::string_view from, std::string_view to, double value) const;
    double ToBaseUnit(std::string_view unit, double value) const;
    double FromBaseUnit(TMvUnitType kind, std::string_view unit, double value) const;

private:
    Ref<IMVUnitConverter> converter_;
};

} // namespace mv
