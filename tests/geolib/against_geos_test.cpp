// Every shortcut, held against GEOS asked in the plainest way.
#include "companions/geolib/interior.h"
#include "companions/geolib/intersection.h"
#include "companions/geolib/width.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <random>

namespace mv::geolib {
namespace {

constexpr double kTolerance = 0.05;
constexpr int kRounds = 1500;

using Ring = std::vector<Vector>;
struct Destroy {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy(geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Destroy>;

// Shapes on a coarse lattice, so that they often share edges, with noise of about the tolerance on top.
class AgainstGeos : public testing::Test {
protected:
    AgainstGeos() { initGEOS(nullptr, nullptr); }
    ~AgainstGeos() override { finishGEOS(); }

    int Below(int end) { return static_cast<int>(random_() % end); }
    double Between(double low, double high) { return std::lerp(low, high, Below(100000) / 1e5); }

    void NewRound()
    {
        angle_ = Below(4) == 0 ? 0 : Between(0, 7);
        noise_ = std::array{0.0, 0.001, 0.02, 0.05}[Below(4)];
    }

    TGeoPoint Place(Vector v)
    {
        v = {v.x + Between(-noise_, noise_), v.y + Between(-noise_, noise_)};
        return TGeoPoint{4412345.678, 487654.321} + Vector{v.x * std::cos(angle_) - v.y * std::sin(angle_),
                                                           v.x * std::sin(angle_) + v.y * std::cos(angle_)};
    }

    Vector Node() { return {5.0 * Below(7), 5.0 * Below(7)}; }

    // Columns of random heights side by side: a box, an L, a U, stairs, or lobes joined by a neck.
    Ring Columns()
    {
        Vector at = Node();
        Ring ring{at};
        for (int count = 1 + Below(4); count > 0; --count) {
            const double top = at.y + std::array{0.04, 0.08, 5.0, 5.0, 10.0, 10.0, 15.0, 30.0}[Below(8)];
            ring.insert(ring.end(), {{at.x, top}, {at.x + 5, top}});
            at.x += 5;
        }
        ring.push_back(at);
        return ring;
    }

    Ring Scribble()
    {
        Ring ring(3 + Below(3));
        std::ranges::generate(ring, [&] { return Node(); });
        return ring;
    }

    void Add(Shape& shape, Ring ring, bool isHole)
    {
        if (Below(2))
            std::ranges::reverse(ring);
        shape.StartPath(isHole);
        const std::size_t first = shape.vertices.size();
        for (const Vector& v : ring) {
            const TGeoPoint point = Place(v);
            shape.vertices.push_back({point.X, point.Y, 0});
        }
        shape.vertices.push_back(shape.vertices[first]);
    }

    Shape RandomShape()
    {
        Shape shape;
        const int kind = Below(8);
        if (kind <= 1)
            Add(shape, {{-5, -5}, {0, -5}, {25, -5}, {50, -5}, {50, 30}, {50, 65}, {-5, 65}}, false);
        if (kind >= 1)
            Add(shape, kind == 2 ? Scribble() : Columns(), kind == 1);
        return shape;
    }

    static GEOSCoordSequence* Sequence(std::span<const TGeoPoint3D> path)
    {
        return GEOSCoordSeq_copyFromBuffer(&path[0].X, path.size(), 1, 0);
    }

    static Geometry Line(std::span<const TGeoPoint3D> path)
    {
        return Geometry(GEOSGeom_createLineString(Sequence(path)));
    }

    static Geometry Polygon(const Shape& shape)
    {
        GEOSGeometry* hole = shape.PathCount() > 1 ? GEOSGeom_createLinearRing(Sequence(shape.Path(1))) : nullptr;
        const Geometry raw(
            GEOSGeom_createPolygon(GEOSGeom_createLinearRing(Sequence(shape.Path(0))), &hole, hole ? 1 : 0));
        GEOSMakeValidParams* params = GEOSMakeValidParams_create();
        GEOSMakeValidParams_setMethod(params, GEOS_MAKE_VALID_STRUCTURE);
        GEOSMakeValidParams_setKeepCollapsed(params, 0);
        Geometry valid(GEOSMakeValidWithParams(raw.get(), params));
        GEOSMakeValidParams_destroy(params);
        return valid;
    }

    static double AreaOf(const Geometry& geometry)
    {
        double area = 0;
        GEOSArea(geometry.get(), &area);
        return area;
    }

    static bool IsThin(const Geometry& geometry)
    {
        return GEOSisEmpty(Geometry(GEOSBuffer(geometry.get(), -kTolerance / 2, 8)).get());
    }

    std::mt19937 random_{2024};
    double angle_ = 0;
    double noise_ = 0;
};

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

TEST_F(AgainstGeos, AreaInteriorPointAndDistance)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        NewRound();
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
            ring[i] = Vector{std::cos(bearing), std::sin(bearing)} * Between(0.015, i % 2 ? 0.03 : 0.12);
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
