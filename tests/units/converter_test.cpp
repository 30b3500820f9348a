/*
 * Loads the unit converter from its library and checks it through its interface: conversions, base
 * units, default units and the choice made in the registry. The fixture opens the library and
 * creates a converter for each test, and Convert and Chosen wrap the two calls used most. The kind
 * selected on a converter is state that later ToBaseUnit calls depend on.
 */
#include "platform/library.h"
#include "platform/registry.h"
#include "sdk/units.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

class Units : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow,
        // hence SetUp.
        ASSERT_TRUE(library_) << library_.Failure();
        Check(library_.Find<UnitConverterFactory>(kUnitConverterExport)(converter_));
    }

    double Convert(WideView from, WideView to, double value)
    {
        return Ask(*converter_, &IMVUnitConverter::Convert, from, to, value);
    }
    std::string Chosen(TMvUnitType kind)
    {
        return ToUtf8(Ask(*converter_, &IMVUnitConverter::GetSettingsUnitName, kind));
    }

    // Declared before converter_ and so destroyed after it: the converter's code must stay loaded
    // until it is released.
    platform::Library library_{std::string("DLL\\") + kUnitConverterFile};
    Ref<IMVUnitConverter> converter_;
};

TEST_F(Units, ConvertsWithinADimensionOnly)
{
    EXPECT_DOUBLE_EQ(Convert(u"dd", u"GRAD", 90), 100);
    EXPECT_DOUBLE_EQ(Convert(u"grad", u"dms", 50), 45);
    // The number passes unchanged, so a dms value is held in decimal degrees and not as packed
    // minutes and seconds.
    EXPECT_EQ(Convert(u"dms", u"dd", 41.0843056), 41.0843056);
    EXPECT_EQ(Convert(u"km+", u"m", 1250), 1250);
    EXPECT_EQ(Convert(u"", u"dd", 7), 7);
    EXPECT_THROW(Convert(u"m", u"kg", 1), Error);
    EXPECT_THROW(Convert(u"arşın", u"m", 1), Error);
}

TEST_F(Units, DegreesAreTheBaseOfCoordinatesButNotOfAngles)
{
    EXPECT_DOUBLE_EQ(Ask(*converter_, &IMVUnitConverter::ToBaseUnit, u"dms", 90), 100);
    // The same unit now has another base: 90 dms gave 100 grad above, while 41 stays 41 as a
    // coordinate.
    Check(converter_->SelectUnitKind(utCoorN));
    EXPECT_EQ(Ask(*converter_, &IMVUnitConverter::ToBaseUnit, u"dms", 41), 41);
    Check(converter_->SelectUnitKind(utAngle));
    EXPECT_DOUBLE_EQ(Ask(*converter_, &IMVUnitConverter::ToBaseUnit, u"dd", 90), 100);
}

TEST_F(Units, EveryKindHasALabelledDefault)
{
    // Indexed by the value of the kind, so the order must follow the enumeration.
    const char* const defaults[] = {"",   "m",  "m2",  "grad",  "m",   "dd",    "dd",
                                    "m3", "kg", "kmh", "egim%", "km+", "lt/sec"};
    for (int kind = utNone; kind <= utFlow; ++kind) {
        EXPECT_EQ(Chosen(TMvUnitType(kind)), defaults[kind]);
        const TUnitInfo info = Ask(*converter_, &IMVUnitConverter::GetUnitInfo, ToWide(defaults[kind]));
        EXPECT_EQ(info.ShortLabel.empty() || info.LongLabel.empty(), kind == utNone);
    }
    EXPECT_THROW(Chosen(TMvUnitType(utFlow + 1)), Error);
}

TEST_F(Units, SettingsChooseAmongTheUnitsThatFit)
{
    // Written after the converter was created, which must still see them. Case does not matter in
    // DMS; kg does not measure an area, so m2 stays.
    const platform::RegistryKey settings("Morvat6\\Settings\\UnitSettings");
    settings.Write("ANGLE", "DMS");
    settings.Write("COORDINATE", "m");
    settings.Write("AREA", "kg");
    settings.Write("LENGTH", 3);
    EXPECT_EQ(Chosen(utAngle), "dms");
    EXPECT_EQ(Chosen(utCoorE), "m");
    EXPECT_EQ(Chosen(utArea), "m2");
    EXPECT_EQ(Chosen(utLength), "m");
}

TEST(Projection, Loads)
{
    const platform::Library library("DLL\\proj\\MvProj6.dll");
    EXPECT_TRUE(library) << library.Failure();
}

} // namespace
} // namespace mv
