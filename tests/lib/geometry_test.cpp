/*
 * Checks the plane formulas, the rounding and the polyline helpers that work through the geometry
 * library. Points are reckoned as small steps north and east of one place with large coordinates,
 * so lost precision would show. The tests on Geolib hold the library for their whole run, since
 * tolerances and arc segmentation are settings kept there.
 */
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/plane.h"
#include "mvcontrol/lib/pline.h"
#include "mvcontrol/lib/tolerance.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

constexpr TGeoPoint kHere{4'420'000, 485'000};

// X runs north and Y runs east, the reverse of the usual mathematical axes.
constexpr TGeoPoint Moved(double north, double east)
{
    return {kHere.X + north, kHere.Y + east};
}

TEST(Plane, BearingsRunClockwiseFromNorthAndAnglesCounterClockwiseFromEast)
{
    // The last case is two equal points, which answer like due west: 300 grads and 180 degrees.
    // Note that BearingGrads takes the far point first and MathAngleDegrees the near one.
    const struct {
        double north, east, grads, degrees;
    } cases[] = {{1, 0, 0, 90},      {1, 1, 50, 45},    {0, 1, 100, 0},    {-1, 1, 150, 315}, {-1, 0, 200, 270},
                 {-1, -1, 250, 225}, {0, -1, 300, 180}, {1, -1, 350, 135}, {0, 0, 300, 180}};
    for (const auto& [north, east, grads, degrees] : cases) {
        EXPECT_NEAR(BearingGrads(Moved(north, east), kHere), grads, 1e-9);
        EXPECT_NEAR(MathAngleDegrees(kHere, Moved(north, east)), degrees, 1e-9);
    }
}

TEST(Plane, APositiveOffsetLiesToTheRight)
{
    // Heading north, 4 along and 3 to the right is 4 north and 3 east. A line without length has
    // no direction, so its start comes back.
    EXPECT_EQ(LineOffsetPoint(kHere, Moved(10, 0), 4, 3), Moved(4, 3));
    EXPECT_EQ(LineOffsetPoint(kHere, kHere, 4, 3), kHere);
}

TEST(Plane, HalvesRoundTowardZeroAndSmallAnglesKeepTheirSign)
{
    for (const auto& [value, rounded] : {std::pair(2.5, 2.0), {-2.5, -2}, {3.5, 3}, {2.51, 3}, {-2.51, -3}})
        EXPECT_EQ(RoundFloat(value), rounded);
    // -0.25 is the hard one: it has no whole degrees, so the minus cannot rest on them.
    for (const double degrees : {-12.5, -0.25, 0.25})
        EXPECT_EQ(DMSToDeg(DegToDMS(degrees)), degrees);
}

class Geolib : public testing::Test {
    TMVGeolibDLL library_;
};

TEST_F(Geolib, AToleranceScopeReachesTheLibraryAndIsUndone)
{
    Pline line;
    PlineAddPoint(line, kHere);
    PlineAddPoint(line, Moved(0, 10));
    {
        // The point lies 0.04 beside the line, which is on it by the coarse tolerance and off it
        // once the scope has ended.
        const ToleranceScope coarse(GetSecondTolerance());
        EXPECT_TRUE(line.HasOnBoundary(Moved(0.04, 5)));
    }
    EXPECT_FALSE(line.HasOnBoundary(Moved(0.04, 5)));
    // A value equal to the tolerance is neither above nor below it.
    EXPECT_FALSE(IsAboveEpsilon(0.0001) || IsBelowEpsilon(0.0001));
}

TEST_F(Geolib, AVertexIsNewByItsPlaceAlone)
{
    Pline line;
    PlineAddPointIfNew(line, kHere);
    // Half the tolerance away in plan is the same place, even 900 higher, so this point is dropped
    // and the next becomes vertex 1.
    PlineAddPoint3DIfNew(line, MakePoint3D(Moved(0.00005, 0), 900));
    PlineAddPoint3DIfNew(line, MakePoint3D(Moved(1, 0), 900));
    EXPECT_EQ(line.Count(), 2);
    EXPECT_EQ(line.Vertex(1).Z, 900);
}

TEST_F(Geolib, ArcsAreCutByTheirRadius)
{
    // Small arcs never go below 24 pieces, though radius 0 gives 128. From 50 on the count grows
    // about as the square root: ten times the radius, 100 to 1000, takes 70 to 222.
    for (const auto& [radius, count] :
         {std::pair(0.0, 128), {0.05, 24}, {10, 24}, {50, 50}, {100, 70}, {1000, 222}})
        EXPECT_EQ(+SetArcSegmentation(radius).Count, count) << radius;
    EXPECT_EQ(GetEpsilon(), 0.0001);
}

} // namespace
} // namespace mv
