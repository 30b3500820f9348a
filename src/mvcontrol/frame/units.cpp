#include "mvcontrol/frame/units.h"

#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"

namespace mv {

namespace {

constexpr std::int32_t kMostDecimals = 18;

struct StoredPrecision {
    std::int32_t PrecisionSettings::*field;
    const char* name;
    std::int32_t byDefault;
};

constexpr StoredPrecision kStoredPrecisions[] = {
    {&PrecisionSettings::PrecisionElevation, "Elevation", 3},
    {&PrecisionSettings::PrecisionCoordinate, "Coordinate", 3},
    {&PrecisionSettings::PrecisionArea, "Area", 3},
    {&PrecisionSettings::PrecisionLength, "Length", 2},
    {&PrecisionSettings::PrecisionGeneral, "General", 3},
    {&PrecisionSettings::PrecisionAngle, "Angle", 3},
    {&PrecisionSettings::PrecisionWeight, "Weight", 3},
    {&PrecisionSettings::PrecisionVolume, "Volume", 3},
    {&PrecisionSettings::PrecisionVelocity, "Velocity", 3},
    {&PrecisionSettings::PrecisionSlope, "Slope", 3},
    {&PrecisionSettings::PrecisionFlow, "Flow", 5},
};

PrecisionSettings precisions;
UnitConverterFactory* converterFactory = nullptr;

bool IsUnit(const ShortText& name, const TableText& unit)
{
    return SameAsciiText(name.Utf8(), unit());
}

} // namespace

const PrecisionSettings& Precisions()
{
    return precisions;
}

void ReadPrecisions(const TMorvatIniFile& ini)
{
    for (const auto& [field, name, byDefault] : kStoredPrecisions) {
        const std::int32_t stored = ini.ReadInteger("Precision", name, byDefault);
        precisions.*field = stored >= 0 && stored <= kMostDecimals ? stored : byDefault;
    }
}

void LoadPrecisions()
{
    ReadPrecisions(CreateSettingsIni());
}

void LoadUnitSettings()
{
    LoadPrecisions();
}

UnitConverterDll::UnitConverterDll(std::string_view folder) : library_(std::string(folder) + kUnitConverterFile)
{
    if (!library_)
        platform::ShowMessage(strings::kUnitConverterMissing(std::string(folder) + kUnitConverterFile));
    converterFactory = library_.Find<UnitConverterFactory>(kUnitConverterExport);
    LoadUnitSettings();
}

UnitConverterDll::~UnitConverterDll()
{
    converterFactory = nullptr;
}

Ref<IMVUnitConverter> GetUnitConverter()
{
    Ref<IMVUnitConverter> converter;
    if (converterFactory)
        Check(converterFactory(converter));
    return converter;
}

bool IsDmsUnitName(const ShortText& name)
{
    return IsUnit(name, strings::kUnitDms);
}

bool IsMetreUnitName(const ShortText& name)
{
    return IsUnit(name, strings::kUnitMetre);
}

bool IsDdUnitName(const ShortText& name)
{
    return IsUnit(name, strings::kUnitDd);
}

bool IsKmPlusUnitName(const ShortText& name)
{
    return IsUnit(name, strings::kUnitKmPlus);
}

} // namespace mv
