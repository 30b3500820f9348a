/*
 * Looks up units by name, converts values between units of one dimension, and tells the base unit
 * and the configured unit of a unit type. Two constant tables carry this: a unit type indexes
 * kKinds, whose base unit name leads to an entry in kUnits with a dimension and a factor. The
 * converter object keeps one piece of state, the base unit chosen with SelectUnitKind, which only
 * ToBaseUnit reads.
 */
#include "platform/registry.h"
#include "sdk/units.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace mv::units {
namespace {

// Units convert into each other when they measure the same thing.
enum class Dimension { None, Length, Area, Angle, Volume, Mass, Speed, Slope, Flow };

struct Unit {
    std::string_view name;
    Dimension dimension;
    // How many base units one of this unit makes: 400 / 360 = 1.11 grads for a degree.
    double inBaseUnits;
    std::string_view shortLabel;
    std::string_view longLabel;
};

constexpr double kGradsInDegree = 400.0 / 360;

constexpr Unit kUnits[] = {
    {"", Dimension::None, 1, "", ""},
    {"m", Dimension::Length, 1, "m", "Metre"},
    {"km+", Dimension::Length, 1, "km+", "Kilometraj"}, // metres, written as kilometres + metres
    {"m2", Dimension::Area, 1, "m²", "Metrekare"},
    {"grad", Dimension::Angle, 1, "grad", "Grad"},
    {"dd", Dimension::Angle, kGradsInDegree, "°", "Ondalık derece"},
    {"dms", Dimension::Angle, kGradsInDegree, "° ' \"", "Derece, dakika, saniye"},
    {"m3", Dimension::Volume, 1, "m³", "Metreküp"},
    {"kg", Dimension::Mass, 1, "kg", "Kilogram"},
    {"kmh", Dimension::Speed, 1, "km/sa", "Kilometre/saat"},
    {"egim%", Dimension::Slope, 1, "%", "Yüzde eğim"},
    {"lt/sec", Dimension::Flow, 1, "lt/sn", "Litre/saniye"},
};

struct Kind {
    std::string_view setting;
    std::string_view baseUnit; // also the setting's default
};

// In the order of TMvUnitType.
constexpr Kind kKinds[] = {
    {"", ""},           {"LENGTH", "m"},      {"AREA", "m2"},       {"ANGLE", "grad"},
    {"ELEVATION", "m"}, {"COORDINATE", "dd"}, {"COORDINATE", "dd"}, {"VOLUME", "m3"},
    {"WEIGHT", "kg"},   {"VELOCITY", "kmh"},  {"SLOPE", "egim%"},   {"KM", "km+"},
    {"FLOW", "lt/sec"},
};
// KindOf indexes the table by type, so a new type needs its entry at the matching position. This
// checks the count, not the order.
static_assert(std::size(kKinds) == utFlow + 1);

constexpr std::string_view kSettingsKey = "Morvat6\\Settings\\UnitSettings";

const Kind& KindOf(TMvUnitType type)
{
    if (type >= std::size(kKinds))
        throw Error("Bilinmeyen birim türü: " + std::to_string(type));
    return kKinds[type];
}

// Null when no name matches, otherwise a pointer into the constant table, which may be kept for
// good.
const Unit* FindUnit(std::string_view name)
{
    const auto unit = std::ranges::find_if(kUnits, [&](const Unit& u) { return SameAsciiText(u.name, name); });
    return unit == std::end(kUnits) ? nullptr : unit;
}

const Unit& UnitNamed(WideView name)
{
    const Unit* unit = FindUnit(ToUtf8(name));
    if (!unit)
        throw Error("Bilinmeyen birim: " + ToUtf8(name));
    return *unit;
}

const Unit& BaseUnit(TMvUnitType type)
{
    // Dereferenced without a check, so every base unit named in kKinds must have an entry in
    // kUnits.
    return *FindUnit(KindOf(type).baseUnit);
}

// A coordinate is geographic or projected.
bool Suits(const Unit& unit, TMvUnitType type)
{
    // The base unit of a coordinate is dd, so the dimension alone would accept angles and turn
    // metres away.
    const bool isCoordinate = type == utCoorE || type == utCoorN;
    return unit.dimension == BaseUnit(type).dimension || (isCoordinate && unit.name == "m");
}

// A setting that names no fitting unit counts as missing.
const Unit& SettingsUnit(TMvUnitType type)
{
    // Read anew on each call, so a changed setting counts without making a new converter.
    const auto name = platform::RegistryKey(kSettingsKey).ReadAs<std::string>(KindOf(type).setting);
    const Unit* unit = name ? FindUnit(*name) : nullptr;
    return unit && Suits(*unit, type) ? *unit : BaseUnit(type);
}

double Converted(const Unit& from, const Unit& to, double value)
{
    // A unit without a dimension converts to and from every other one, with the value unchanged.
    if (from.dimension == Dimension::None || to.dimension == Dimension::None)
        return value;
    if (from.dimension != to.dimension)
        throw Error("Birimler birbirine dönüştürülemez: " + std::string(from.name) + ", " + std::string(to.name));
    // 90 dd to grad gives 90 * 1.11 / 1 = 100. Equal factors, as for dd and dms, return the value
    // itself, free of rounding.
    return from.inBaseUnits == to.inBaseUnits ? value : value * from.inBaseUnits / to.inBaseUnits;
}

class Converter final : public Implements<IMVUnitConverter> {
public:
    Status GetUnitInfo(WideView name, TUnitInfo& info) noexcept override
    {
        return Guard([&] {
            const Unit& unit = UnitNamed(name);
            info = {unit.name, unit.shortLabel, unit.longLabel};
        });
    }

    Status GetBaseUnitName(TMvUnitType kind, WideString& unit) noexcept override
    {
        return Guard([&] { unit = ToWide(BaseUnit(kind).name); });
    }

    Status GetSettingsUnitName(TMvUnitType kind, WideString& unit) noexcept override
    {
        return Guard([&] { unit = ToWide(SettingsUnit(kind).name); });
    }

    Status SelectUnitKind(TMvUnitType kind) noexcept override
    {
        // An unknown kind throws in BaseUnit before the assignment, so the earlier choice stays in
        // force.
        return Guard([&] { selectedBase_ = &BaseUnit(kind); });
    }

    Status Convert(WideView from, WideView to, double value, double& converted) noexcept override
    {
        return Guard([&] { converted = Converted(UnitNamed(from), UnitNamed(to), value); });
    }

    // Degrees stay degrees for a coordinate, and become grads otherwise.
    Status ToBaseUnit(WideView from, double value, double& converted) noexcept override
    {
        // With a coordinate kind selected the base is dd, and 90 dd stays 90; with the ANGLE kind
        // it becomes 100 grads. A selected kind of another dimension is no error here: the unit's
        // own factor applies, which again gives 100.
        return Guard([&] {
            const Unit& unit = UnitNamed(from);
            converted = unit.dimension == selectedBase_->dimension ? Converted(unit, *selectedBase_, value)
                                                                   : value * unit.inBaseUnits;
        });
    }

private:
    // Never null, so ToBaseUnit also works before a kind is selected.
    const Unit* selectedBase_ = &BaseUnit(utNone);
};

} // namespace

extern "C" [[gnu::visibility("default")]] Status Get_IMVUnitConverter(Ref<IMVUnitConverter>& converter) noexcept
{
    return Guard([&] { converter = MakeRef<Converter>(); });
}

} // namespace mv::units
