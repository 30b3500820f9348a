// The unit converter.
#pragma once

#include "sdk/ref.h"
#include "sdk/short_string.h"

#include <cstddef>
#include <cstdint>

namespace mv {

// Stored as numbers, so the order is fixed.
enum TMvUnitType : std::uint8_t {
    utNone,
    utLength,
    utArea,
    utAngle,
    utElevation,
    utCoorE,
    utCoorN,
    utVolume,
    utWeight,
    utVelocity,
    utSlope,
    utKm,
    utFlow
};

struct [[gnu::packed]] TUnitInfo {
    ShortString<20> Name;
    ShortString<20> ShortLabel;
    ShortString<40> LongLabel;
};
static_assert(sizeof(TUnitInfo) == 83 && offsetof(TUnitInfo, ShortLabel) == 21 &&
              offsetof(TUnitInfo, LongLabel) == 42);

// Unit names are compared with a to z folded. The empty name is "no unit": it has empty labels and leaves a
// value as it is. A number in "dms" is in decimal degrees, and the base unit of angles is "grad".
struct IMVUnitConverter : IUnknown {
    static constexpr Guid kId{"FB894C57-1D04-4033-9154-15C9275CC91A"};

    virtual Status GetUnitInfo(WideView unit, TUnitInfo& info) noexcept = 0;
    virtual Status GetBaseUnitName(TMvUnitType kind, WideString& unit) noexcept = 0;
    // The unit that the user's settings choose for the kind.
    virtual Status GetSettingsUnitName(TMvUnitType kind, WideString& unit) noexcept = 0;
    virtual Status SelectUnitKind(TMvUnitType kind) noexcept = 0;
    virtual Status Convert(WideView from, WideView to, double value, double& converted) noexcept = 0;
    virtual Status ToBaseUnit(WideView from, double value, double& converted) noexcept = 0;
};

inline constexpr char kUnitConverterFile[] = "MVUNITCV.DLL";
inline constexpr char kUnitConverterExport[] = "Get_IMVUnitConverter";
using UnitConverterFactory = Status(Ref<IMVUnitConverter>& converter) noexcept;

} // namespace mv
