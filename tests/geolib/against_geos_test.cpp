// Every shortcut, held against GEOS asked in the plainest way.
#include "companions/geolib/interior.h"
#include "companions/geolib/intersection.h"
#include "companions/geolib/parts.h"
#include "companions/geolib/width.h"
#include "random_shapes.h"

#include <gtest/gtest.h>

namespace mv::geolib {
namespace {

constexpr int kRounds = 1500;
constexpr int kManyPieces = 40;
// Pieces of a few centimetres, so that edges near each other along a ring lie within the tolerance of each other.
constexpr int kDigitised = 150;

class AgainstGeos : public testing::Test, public test::RandomShapes {};

TEST_F(AgainstGeos, Intersection)
{
    std::map<Overlap::Kind, int> settled;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        NewRound();
        const Shape a = RandomShape();
        const Shape b = RandomShape();
        const Geometry ofA = Polygon(a);
        const Geometry ofB = Polygon(b);
        const Geometry common(GEOSIntersection(ofA.get(), ofB.get()));
        const bool isNothing = IsThin(common);
        const bool isB = !isNothing && IsThin(Geometry(GEOSDifference(ofB.get(), ofA.get())));

        const Overlap overlap = Intersect(Figure(a), Figure(b), kTolerance);
        ASSERT_EQ(overlap.kind == Overlap::Kind::Pieces && overlap.pieces.empty(), isNothing);
        ASSERT_EQ(overlap.kind == Overlap::Kind::AllOfB, isB);
        if (overlap.kind == Overlap::Kind::AllOfA) {
            ASSERT_TRUE(IsThin(Geometry(GEOSDifference(ofA.get(), ofB.get()))));
        }
        settled[overlap.kind] += IntersectByCheapTests(Figure(a), Figure(b), kTolerance).has_value();
    }
    for (const auto kind : {Overlap::Kind::Pieces, Overlap::Kind::AllOfA, Overlap::Kind::AllOfB})
        EXPECT_GT(settled[kind], kRounds / 50) << "too few cases took the shortcut to prove it";
}

// Also of outlines whose edges are too many to look at one by one.
TEST_F(AgainstGeos, AreaInteriorPointAndDistance)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        NewRound();
        Densify(round % 2 == 0 ? 1 : kManyPieces);
        const Shape a = RandomShape();
        const Shape b = RandomShape();
        const Geometry ofA = Polygon(a);
        const Geometry ofB = Polygon(b);
        ASSERT_NEAR(Area(Figure(a)), AreaOf(ofA), 1e-6);
        if (std::min(AreaOf(ofA), AreaOf(ofB)) < 1e-6 || !GEOSisSimple(Line(a.Path(0)).get()) ||
            !GEOSisSimple(Line(b.Path(0)).get()))
            continue; // a repair drops the spikes, which still count as boundary

        const TGeoPoint inside = InteriorPoint(Figure(a)).value();
        ASSERT_TRUE(GEOSContains(ofA.get(), Geometry(GEOSGeom_createPointFromXY(inside.X, inside.Y)).get()));
        double distance = 0;
        GEOSDistance(ofA.get(), ofB.get(), &distance);
        ASSERT_EQ(Figure(a).IsDisjoint(Figure(b), kTolerance), distance > kTolerance);
    }
}

// Jagged stars about as wide as the tolerance, whose largest disc may touch nothing but vertices.
TEST_F(AgainstGeos, Width)
{
    for (int round = 0; round < kRounds / 5; ++round) {
        Ring ring(3 + Below(8));
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const double bearing = (i + Between(0, 0.4)) * 6.28 / ring.size();
            const double radius = Between(0.015, i % 2 ? 0.03 : 0.12);
            ring[i] = {std::cos(bearing) * radius, std::sin(bearing) * radius};
        }
        Shape shape;
        Add(shape, ring, false);
        double radius = 0;
        GEOSLength(Geometry(GEOSMaximumInscribedCircle(Polygon(shape).get(), 1e-4)).get(), &radius);
        if (std::abs(2 * radius / kTolerance - 1) > 0.01) {
            ASSERT_EQ(IsWiderThan(shape, kTolerance), 2 * radius > kTolerance) << round;
        }
    }
}

// Against what GEOS leaves of a simple ring when it shrinks it by half the tolerance, where a hair more or less of
// shrinking leaves as many pieces. GEOS would repair a ring that crosses itself in a way of its own.
TEST_F(AgainstGeos, Parts)
{
    std::map<bool, int> parted;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        NewRound();
        Densify(round % 10 == 0 ? kManyPieces : round % 50 == 25 ? kDigitised : 1);
        const Shape shape = RandomShape();
        if (!GEOSisSimple(Line(shape.Path(0)).get()))
            continue;
        const Geometry polygon = Polygon(shape);
        const auto piecesLeft = [&](double share) {
            const Geometry left(GEOSBuffer(polygon.get(), -share * kTolerance / 2, 8));
            return GEOSisEmpty(left.get()) ? 0 : GEOSGetNumGeometries(left.get());
        };
        const int pieces = piecesLeft(1);
        if (pieces != piecesLeft(0.98) || pieces != piecesLeft(1.02))
            continue;
        const std::size_t parts = CountParts(Figure(shape), kTolerance);
        ASSERT_EQ(parts, static_cast<std::size_t>(std::max(1, pieces)));
        ++parted[parts > 1];
    }
    EXPECT_GT(parted[true], kRounds / 50);
    EXPECT_GT(parted[false], kRounds / 50);
}

TEST_F(AgainstGeos, SegmentOnBoundary)
{
    int on = 0;
    for (int round = 0; round < kRounds; ++round) {
        NewRound();
        Shape shape;
        const Ring ring = Columns();
        Add(shape, ring, false);
        const Edge edge{Place(ring[Below(ring.size())]), Place(ring[Below(ring.size())])};
        if (edge.from == edge.to)
            continue; // no line to GEOS
        const Geometry segment =
            Line(std::vector<TGeoPoint3D>{{edge.from.X, edge.from.Y}, {edge.to.X, edge.to.Y}});
        const auto isWithin = [&](double reach) {
            return GEOSCovers(Geometry(GEOSBuffer(Line(shape.Path(0)).get(), reach, 8)).get(), segment.get()) == 1;
        };
        // A buffer is only good to a percent or two.
        const bool answer = Figure(shape).HasOnBoundary(edge, kTolerance);
        ASSERT_EQ(answer, isWithin(kTolerance * (answer ? 1.02 : 0.98))) << round;
        on += answer;
    }
    EXPECT_GT(on, kRounds / 10);
}

} // namespace
} // namespace mv::geolib
