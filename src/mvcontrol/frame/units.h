// The kinds of number that the module shows: their decimals, their units and the unit converter.
#pragma once

#include "mvcontrol/frame/settings.h"
#include "platform/library.h"
#include "sdk/units.h"

#include <cstdint>

namespace mv {

// Decimals, with the values that hold before the settings are first read.
struct PrecisionSettings {
    std::int32_t PrecisionElevation = 3;
    std::int32_t PrecisionCoordinate = 3;
    std::int32_t PrecisionArea = 3;
    std::int32_t PrecisionLength = 3;
    std::int32_t PrecisionGeneral = 2;
    std::int32_t PrecisionAngle = 3;
    std::int32_t PrecisionWeight = 3;
    std::int32_t PrecisionVolume = 3;
    std::int32_t PrecisionVelocity = 3;
    std::int32_t PrecisionSlope = 3;
    std::int32_t PrecisionFlow = 5;
};

// As last read.
const PrecisionSettings& Precisions();
// A stored number of decimals outside 0 to 18 reads as its default.
void ReadPrecisions(const TMorvatIniFile& ini);
void LoadPrecisions();
// The units that the user chose are the converter's to read, which leaves only the precisions for the module.
void LoadUnitSettings();

// Loads the converter and the unit settings. A missing converter gives a message and is done without.
class UnitConverterDll {
public:
    explicit UnitConverterDll(std::string_view folder);
    ~UnitConverterDll();

private:
    platform::Library library_;
};

// Null when there is none.
Ref<IMVUnitConverter> GetUnitConverter();

constexpr bool IsCoordinateUnit(TMvUnitType kind)
{
    return kind == utCoorE || kind == utCoorN;
}

constexpr bool IsAngleUnit(TMvUnitType kind)
{
    return kind == utAngle;
}

constexpr bool IsChainageUnit(TMvUnitType kind)
{
    return kind == utKm;
}

bool IsDmsUnitName(const ShortText& name);
bool IsMetreUnitName(const ShortText& name);
bool IsDdUnitName(const ShortText& name);
bool IsKmPlusUnitName(const ShortText& name);

} // namespace mv
