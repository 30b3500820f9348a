// The library through its export, at real map coordinates and with the tolerance of a data check.
#include "platform/library.h"
#include "sdk/geolib.h"
#include "sdk/shape.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace mv {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

using Ring = std::vector<TGeoPoint>;

// One or more outer rings and the holes cut into the last of them. Make writes the outer rings
// first and the holes after them, so a hole can't be given to an earlier part.
struct Outline {
    // Not explicit, so that the case tables below can put a bare Ring where an Outline is wanted.
    Outline(Ring ring) : parts{std::move(ring)} {}
    Outline(std::vector<Ring> outerRings, std::vector<Ring> holesOfLast)
        : parts(std::move(outerRings)), holes(std::move(holesOfLast))
    {}

    std::vector<Ring> parts;
    std::vector<Ring> holes;
};

// The ring is left open; Make repeats its first vertex. Corners given the other way round reverse
// the direction: Box(8, 0, 0, 20) starts at its right side and runs clockwise.
Ring Box(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

const Ring kSquare = Box(0, 0, 20, 20);
// Two arms 10 wide on a base 5 high, with the notch between x = 10 and x = 20: 30 * 20 - 10 * 15 =
// 450.
const Ring kU = {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 5}, {10, 5}, {10, 20}, {0, 20}};
// Crosses itself at (10, 10). The two wings run in opposite directions, so a signed sum over the
// ring would cancel to 0, while the tests expect 100 for each wing.
const Ring kBowTie = {{0, 0}, {20, 20}, {20, 0}, {0, 20}};
const Outline kCourtyard({kSquare}, {Box(5, 5, 15, 15)});
const Outline kTwoParts({Box(0, 0, 8, 20), Box(12, 0, 20, 20)}, {});

// Receives the result of a polygon operation and keeps the shapes for PieceAreas. Add is the one
// call it supports; the others answer NoInterface, so an operation that relied on them would be
// told so.
struct Pieces final : Implements<IPolylineCollection> {
    Status Add(TObjectRec rec, Handle, PPlinetype* geometry, std::int32_t) noexcept override
    {
        // Add is noexcept, so an exception that escaped it would end the process; the calls that
        // can throw are made inside Guard.
        return Guard([&] {
            // The extent sent along in the record has to equal the one the polyline reports
            // itself, without a margin.
            EXPECT_EQ(TDoubleRect(rec.Extent), Ask(*geometry, &PPlinetype::GetExtent));
            shapes.push_back(Cast<IShapeHolder>(*geometry)->GetShape());
        });
    }
    Status GetItem(std::int32_t, TObjectRec&, Handle&, Ref<PPlinetype>&, std::int32_t) noexcept override
    {
        return Status::NoInterface();
    }
    Status Clear() noexcept override { return Status::NoInterface(); }
    Status GetCount(std::int32_t&) noexcept override { return Status::NoInterface(); }

    std::vector<SharedShape> shapes;
};

// The parameter is the angle by which the drawing is turned.
class Geolib : public testing::TestWithParam<double> {
protected:
    // Each test gets its own library handle and root object, with the tolerance set afresh, so a
    // test may change the tolerance without affecting the next. The order matters: the export can
    // be looked up once the library has loaded, and the tolerance needs the root object.
    void SetUp() override
    {
        ASSERT_TRUE(library_) << library_.Failure();
        Check(library_.Find<GeolibFactory>(kGeolibExport)(root_));
        // 5 cm, the threshold behind the pairs of 4.9 and 5.1 cm, or 4 and 6 cm, in the cases
        // below.
        Check(root_->SetTolerance(0.05));
    }

    // Turns a drawing coordinate by the test parameter about the drawing's origin, then moves it
    // to map coordinates. Lengths and areas survive this, so one table of expected values serves
    // both angles. Without a turn, At(20, 0) is (4412365.678, 487654.321).
    static TGeoPoint At(double x, double y)
    {
        const double c = std::cos(GetParam());
        const double s = std::sin(GetParam());
        return {4412345.678 + (x * c - y * s), 487654.321 + (x * s + y * c)};
    }
    static TGeoPoint3D At(double x, double y, double z) { return {At(x, y).X, At(x, y).Y, z}; }

    Ref<PPlinetype> Make(SharedShape shape)
    {
        const auto polyline = Ask(*root_, &IGeolib::CreateObject, kDefault);
        polyline.As<IShapeHolder>()->SetShape(std::move(shape));
        return polyline;
    }

    // Builds the paths in the order outer rings, then holes. With `closed` the first vertex is
    // repeated at the end of a ring, as four corners become five vertices; without it the ring
    // stays as listed.
    Ref<PPlinetype> Make(const Outline& outline, bool closed = true)
    {
        Shape shape;
        for (const auto* rings : {&outline.parts, &outline.holes})
            for (const Ring& ring : *rings) {
                shape.StartPath(rings == &outline.holes);
                // `closed` counts as one extra step, and the modulo leads that step back to vertex
                // 0. An empty ring must be skipped before that: its extra step would otherwise
                // take a remainder by zero. It still leaves a path without vertices.
                for (std::size_t i = 0; !ring.empty() && i < ring.size() + closed; ++i)
                    shape.vertices.push_back(At(ring[i % ring.size()].X, ring[i % ring.size()].Y, 0));
            }
        return Make(std::make_shared<Shape>(shape));
    }

    // A failed status surfaces as an Error through Check, which the test of wild coordinates
    // relies on.
    static double AreaOf(const Ref<PPlinetype>& polyline)
    {
        bool flag = false;
        double area = 0;
        Check(polyline->GetArea(flag, area, 0, 0, 0));
        return area;
    }

    // Runs an intersection through the exported interfaces and measures what arrives. Each
    // delivered shape is put into a new polyline and its area asked of the library again, so the
    // result tests the shapes and not a figure reported beside them.
    std::vector<double> PieceAreas(const Ref<PPlinetype>& a, const Ref<PPlinetype>& b)
    {
        const auto pieces = MakeRef<Pieces>();
        const auto operation = Ask(*Ask(*root_, &IGeolib::GetPolygons), &IGeolibPolygons::NewPolygonOperation);
        Ask(*operation, &IPolygonOperation::Execute, PolygonOperator::Intersection, *a, *b, TObjectRec(), 0, 0,
            *pieces);
        std::vector<double> areas;
        for (const SharedShape& shape : pieces->shapes)
            areas.push_back(AreaOf(Make(shape)));
        // Makes the comparison independent of the order of delivery; expected areas must therefore
        // be listed in ascending order.
        std::ranges::sort(areas);
        return areas;
    }

    // Must stay declared before root_: members are destroyed in reverse, so the root object is
    // released before the library handle goes.
    platform::Library library_{kGeolibPath};
    Ref<IGeolib> root_;
};

// In radians. At 0 the edges of a box run along the axes; at 0.6, about 34 degrees, they are
// slanted and their vertices rounded.
INSTANTIATE_TEST_SUITE_P(Turned, Geolib, testing::Values(0.0, 0.6));

// As a digitised curve would have it: every edge in pieces of 2 cm, every other vertex a fifth of a millimetre
// aside, so that edges near each other along the ring lie well within the tolerance of each other.
Outline Digitised(const Outline& outline)
{
    constexpr double kPiece = 0.02;
    constexpr double kAside = 0.0002;
    const auto digitised = [&](const Ring& ring) {
        Ring dense;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const TGeoPoint& from = ring[i];
            const TGeoPoint& to = ring[(i + 1) % ring.size()];
            const double length = std::hypot(to.X - from.X, to.Y - from.Y);
            // Rounded down, but at least one piece: an edge of 4.9 cm gets two, and one shorter
            // than 2 cm stays whole.
            const int pieces = std::max(1, static_cast<int>(length / kPiece));
            for (int piece = 0; piece < pieces; ++piece) {
                const double along = static_cast<double>(piece) / pieces;
                // Zero for even pieces, so the corners themselves, which are piece 0 of their
                // edge, don't move. The division by the length turns the edge vector used below
                // into one of 0.2 mm. It also means that neighbouring vertices must differ.
                const double aside = piece % 2 * kAside / length;
                // The point along the edge, moved at a right angle to it: (-dy, dx) is the edge
                // vector turned left by 90 degrees.
                dense.push_back({from.X + along * (to.X - from.X) - aside * (to.Y - from.Y),
                                 from.Y + along * (to.Y - from.Y) + aside * (to.X - from.X)});
            }
        }
        return dense;
    };
    Outline dense({}, {});
    std::ranges::transform(outline.parts, std::back_inserter(dense.parts), digitised);
    std::ranges::transform(outline.holes, std::back_inserter(dense.holes), digitised);
    return dense;
}

TEST_P(Geolib, IntersectionDeliversThePiecesWiderThanTheTolerance)
{
    // Two squares of 10 by 10 joined by a bar 20 long and 2 cm high. A piece cut from one end
    // takes in some of the bar, which is too narrow to count, so 100 is expected.
    const Ring dumbbell = {{0, 0},   {10, 0},  {10, 4.99}, {30, 4.99}, {30, 0},  {40, 0},
                           {40, 10}, {30, 10}, {30, 5.01}, {10, 5.01}, {10, 10}, {0, 10}};
    const struct {
        const char* name;
        Outline a, b;
        // Ascending, one entry per piece. A sliver of 5.1 cm gives 0.051 * 20 = 1.02; the wedge of
        // 6 cm is a triangle of 0.06 * 20 / 2 = 0.6, delivered whole although it tapers to
        // nothing. Over the hole it is 16 * 16 - 100 = 156, and across both arms 5 * 5 and 8 * 5.
        std::vector<double> areas;
    } cases[] = {
        {"apart", kSquare, Box(30, 0, 50, 20), {}},
        {"shared edge", kSquare, Box(20, 0, 40, 20), {}},
        {"shared corner", kSquare, Box(20, 20, 40, 40), {}},
        {"T-junction", kSquare, Box(20, 7, 40, 33), {}},
        {"sliver of 2 cm", kSquare, Box(19.98, 0, 40, 20), {}},
        {"sliver of 4.9 cm", kSquare, Box(19.951, 0, 40, 20), {}},
        {"sliver of 5.1 cm", kSquare, Box(19.949, 0, 40, 20), {1.02}},
        {"wedge of 4 cm", kSquare, Ring{{20, 0}, {40, 0}, {40, 20}, {19.96, 20}}, {}},
        {"wedge of 6 cm", kSquare, Ring{{20, 0}, {40, 0}, {40, 20}, {19.94, 20}}, {0.6}},
        {"corner of 6 by 6 cm", kSquare, Box(19.94, 19.94, 40, 40), {0.0036}},
        {"thin strip right across", kSquare, Box(-5, 10, 25, 10.04), {}},
        {"thin strip inside", kSquare, Box(5, 10, 15, 10.04), {}},
        {"half over", kSquare, Box(10, 0, 30, 20), {200}},
        {"cross without a vertex inside", Box(0, 8, 20, 12), Box(8, 0, 12, 20), {16}},
        {"6 cm outside", kSquare, Box(10, 0, 20.06, 20), {200}},
        {"A inside B", Box(0, 5, 10, 15), kSquare, {100}},
        {"filling a notch", kU, Box(10, 5, 20, 20), {}},
        {"across both arms", kU, Box(5, 10, 28, 15), {25, 40}},
        {"one arm and a sliver of the other", kU, Box(5, 10, 20.03, 15), {25}},
        {"one end of a dumbbell", Box(-5, -5, 10, 15), dumbbell, {100}},
        {"the other end", Box(30, -5, 45, 15), dumbbell, {100}},
        {"filling a hole", kCourtyard, Box(5, 5, 15, 15), {}},
        {"over a hole", kCourtyard, Box(2, 2, 18, 18), {156}},
        {"between two parts", kTwoParts, Box(8, 0, 12, 20), {}},
        {"over two parts", kTwoParts, Box(5, 0, 16, 10), {30, 40}},
        {"over a bow tie", kBowTie, Box(-1, -1, 21, 21), {100, 100}},
        {"between its wings", kBowTie, Ring{{0, 0}, {20, 0}, {10, 10}}, {}},
        {"a spike", Box(25, 0, 45, 20), Ring{{0, 0}, {20, 0}, {20, 10}, {30, 10}, {20, 10}, {20, 20}}, {}},
    };
    for (const auto& c : cases) {
        // Pointwise also demands equal lengths, so a missing or an extra piece fails as well as a
        // wrong area.
        EXPECT_THAT(PieceAreas(Make(c.a), Make(c.b)), Pointwise(DoubleNear(1e-6), c.areas)) << c.name;
        // With the operands swapped, just the question whether anything is left has to get the
        // same answer.
        EXPECT_EQ(PieceAreas(Make(c.b), Make(c.a)).empty(), c.areas.empty()) << c.name;
    }
}

// When B lies in A but for less than the tolerance, B itself is expected back, not a clipped copy:
// the box that sticks out 2 cm keeps 10.02 * 20 = 200.4 and is not cut to 200.
TEST_P(Geolib, WhatIsCoveredComesBackWithItsOwnAreaToTheLastBit)
{
    const struct {
        const char* name;
        Outline a, b;
    } cases[] = {
        {"equal", kSquare, kSquare},
        {"well inside", kSquare, Box(5, 5, 10, 10)},
        {"in a corner", kSquare, Box(0, 0, 7, 9)},
        {"2 cm outside", kSquare, Box(10, 0, 20.02, 20)},
        {"4.9 cm outside", kSquare, Box(10, 0, 20.049, 20)},
        {"3 cm outside all around", kSquare, Box(-0.03, -0.03, 20.03, 20.03)},
        {"concave", Box(0, 0, 30, 20), kU},
        {"in an arm", kU, Box(20, 5, 30, 20)},
        {"beside a hole", kCourtyard, Box(0, 5, 5, 15)},
        {"with a hole", kSquare, kCourtyard},
        {"in two parts", kSquare, kTwoParts},
        {"self-crossing", kSquare, kBowTie},
        {"repeated vertices", kSquare, Ring{{0, 0}, {0, 0}, {9, 0}, {9, 9}, {9, 9}, {0, 9}}},
        {"drawn twice over", Ring{{0, 0}, {20, 0}, {0, 20}, {0, 0}, {20, 0}, {0, 20}}, Box(0, 0, 5, 5)},
    };
    // ElementsAre compares doubles for equality and asks for exactly one piece, so two parts, or
    // the two wings of the bow tie, must come back together in one shape.
    for (const auto& c : cases)
        EXPECT_THAT(PieceAreas(Make(c.a), Make(c.b)), testing::ElementsAre(AreaOf(Make(c.b)))) << c.name;
}

TEST_P(Geolib, AFineToleranceSeesAFineSliver)
{
    Check(root_->SetTolerance(0.0001));
    EXPECT_THAT(PieceAreas(Make(kSquare), Make(Box(19.99991, 0, 40, 20))), testing::IsEmpty());
    EXPECT_THAT(PieceAreas(Make(kSquare), Make(Box(19.99989, 0, 40, 20))), testing::SizeIs(1));
    EXPECT_FALSE(root_->SetTolerance(-1).Ok());
}

TEST_P(Geolib, AreaPartsSegmentsAndInteriorPoint)
{
    const struct {
        Outline outline;
        double area;
        // The repeated closing vertex adds no segment: the courtyard has 4 + 4. Parts count
        // separated areas, so the two wings of the single bow tie ring are 2.
        int parts, segments;
    } cases[] = {{kSquare, 400, 1, 4},   {kU, 450, 1, 8},      {kCourtyard, 300, 1, 8},
                 {kTwoParts, 320, 2, 8}, {kBowTie, 200, 2, 4}, {Box(0, 20, 0.02, 0), 0.4, 1, 4}};
    // The last outline is 2 cm wide, so no point in it is more than 1 cm from an edge. At 5 cm its
    // interior point could not be told from the boundary.
    Check(root_->SetTolerance(0.001));
    for (const auto& c : cases) {
        const auto polyline = Make(c.outline);
        SCOPED_TRACE(c.area);
        EXPECT_NEAR(AreaOf(polyline), c.area, 1e-7);
        EXPECT_EQ(Ask(*Ask(*polyline.As<IGeoRegion>(), &IGeoRegion::GetParts), &IGeoPartList::GetCount), c.parts);
        EXPECT_EQ(Ask(*polyline, &PPlinetype::GetSegmentCount), c.segments);
        TGeoPoint3D from{};
        for (int i = 0; i < c.segments; ++i) {
            // Returns the end of the segment and fills `from` with its start.
            const TGeoPoint3D to = Ask(*polyline, &PPlinetype::GetSegment, i, from);
            EXPECT_TRUE(Ask(*polyline, &PPlinetype::IsSegmentOnBoundary, Plan(from), Plan(to)));
        }
        // Indices run from 0 to the count less one; the count itself is already refused.
        EXPECT_THROW(Ask(*polyline, &PPlinetype::GetSegment, c.segments, from), Error);

        double unused = 0;
        TGeoPoint point{};
        Check(polyline->GetInteriorPoint(unused, point, 0));
        EXPECT_TRUE(Ask(*polyline, &PPlinetype::ContainsPoint, point, 0, unused));
        EXPECT_FALSE(Ask(*polyline, &PPlinetype::IsPointOnBoundary, point));
    }
}

// Two halves of a block that a road strip has parted, joined again in one ring as a drafter would join them.
TEST_P(Geolib, PartsAreThePiecesWiderThanTheToleranceThatNecksNarrowerThanItPart)
{
    // Two blocks of 10 by 10, 4 apart, joined by a corridor centred on y = 5. A neck of 0.049 runs
    // from 4.9755 to 5.0245; a neck of 0 puts both sides on the same line, so the ring goes there
    // and back along it.
    const auto halvesJoinedBy = [](double neck) {
        const double low = 5 - neck / 2;
        const double high = 5 + neck / 2;
        return Ring{{0, 0},   {10, 0},  {10, low},  {14, low},  {14, 0},  {24, 0},
                    {24, 10}, {14, 10}, {14, high}, {10, high}, {10, 10}, {0, 10}};
    };
    // One block with a tail 4 long and 3 cm high. The tail is cut off but is too narrow to be a
    // part itself, so the count stays 1.
    const Ring strip = {{0, 0}, {10, 0}, {10, 5}, {14, 5}, {14, 5.03}, {10, 5.03}, {10, 10}, {0, 10}};
    const struct {
        const char* name;
        Outline outline;
        // A hole that leaves a wall of 1 cm on one side still lets the area connect around the
        // other; thin walls on two opposite sides split it. A ring that is narrow throughout still
        // counts as one, which is why the count doesn't fall to 0.
        int parts;
    } cases[] = {
        {"a corridor there and back", halvesJoinedBy(0), 2},
        {"touching itself at a corner",
         Ring{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}, 2},
        {"a neck of 1 cm", halvesJoinedBy(0.01), 2},
        {"a neck of 4.9 cm", halvesJoinedBy(0.049), 2},
        {"a neck of 5.1 cm", halvesJoinedBy(0.051), 1},
        {"a neck of 20 cm", halvesJoinedBy(0.2), 1},
        {"a strip narrower than the tolerance hanging from it", strip, 1},
        {"a U", kU, 1},
        {"a courtyard", kCourtyard, 1},
        {"a courtyard that nearly reaches out on one side", Outline({kSquare}, {Box(5, 0.01, 15, 15)}), 1},
        {"a courtyard that nearly reaches out on two sides", Outline({kSquare}, {Box(5, 0.01, 15, 19.99)}), 2},
        {"two rings", kTwoParts, 2},
        {"two rings, one of them narrower than the tolerance", Outline({kSquare, Box(30, 0, 30.03, 20)}, {}), 2},
        {"nowhere wider than the tolerance", Box(0, 0, 20, 0.04), 1},
    };
    // Each outline is also tried in its digitised form, where neighbouring edges lie within the
    // tolerance of one another without there being a neck. The count must not change.
    for (const auto& [name, outline, parts] : cases)
        for (const bool digitised : {false, true}) {
            const auto polyline = Make(digitised ? Digitised(outline) : outline);
            EXPECT_EQ(Ask(*Ask(*polyline.As<IGeoRegion>(), &IGeoRegion::GetParts), &IGeoPartList::GetCount), parts)
                << name << (digitised ? ", digitised" : "");
        }
}

// The vertex (5, 20) lies on the edge from (-5, 25) to (35, 5), which splits the ring into
// triangles of 75 and 337.5. They run in opposite directions, so their areas must be added without
// sign.
TEST_P(Geolib, ARingThatCrossesItselfAtAVertexHasTheAreaOfBothLoops)
{
    for (int shift = 0; shift < 200; ++shift) {
        Ring ring = {{0, 0}, {5, 20}, {15, 30}, {-5, 25}, {35, 5}};
        // Steps of 0.37 change how the coordinates round, and with it the side of the edge on
        // which the vertex falls by a hair.
        for (TGeoPoint& vertex : ring)
            vertex.X += shift * 0.37;
        ASSERT_NEAR(AreaOf(Make(ring)), 75 + 337.5, 1e-6) << shift;
    }
}

// A repair by buffering finds no area at all in this one.
TEST_P(Geolib, ARingThatRunsBackOverItselfKeepsItsArea)
{
    // Scales the lattice, on which the ring encloses the triangle (2, 3), (0, 1), (4, 3) of area
    // 2. The rest of the ring runs along y = 3 and back. Dividing by the square of the step
    // returns to lattice units.
    constexpr double kStep = 7.03;
    Shape shape;
    for (const TGeoPoint& node : Ring{{2, 3}, {4, 3}, {2, 3}, {0, 1}, {4, 3}})
        shape.vertices.push_back({4412345 + node.X * kStep, 487000 + node.Y * kStep, 0});
    EXPECT_NEAR(AreaOf(Make(std::make_shared<Shape>(shape))) / (kStep * kStep), 2.0000, 1e-4);
}

TEST_P(Geolib, SegmentsOnABoundary)
{
    // The bottom side wavers by 1 cm around y = 0. The segment from x = 1 to x = 19 follows three
    // of its edges, and none of them covers it alone.
    const Ring manyEdges = {{0, 0}, {5, 0.01}, {9, -0.01}, {20, 0}, {20, 20}, {0, 20}};
    const struct {
        const char* name;
        Outline outline;
        TGeoPoint from, to;
        // Both ends on the boundary are not enough: the chord, the line over the notch and the one
        // across the gap between two parts leave it on the way. A deviation of 4 cm passes,
        // sideways or lengthwise, and one of 6 cm does not.
        bool on;
    } cases[] = {
        {"part of an edge", kSquare, {15, 0}, {3, 0}, true},
        {"4 cm beside it", kSquare, {3, 0.04}, {15, -0.04}, true},
        {"one end 6 cm off", kSquare, {3, 0}, {15, 0.06}, false},
        {"4 cm too long", kSquare, {0, 0}, {20.04, 0}, true},
        {"6 cm too long", kSquare, {0, 0}, {20.06, 0}, false},
        {"across several edges", manyEdges, {1, 0}, {19, 0}, true},
        {"a chord", kSquare, {0, 0}, {20, 20}, false},
        {"over a notch off its middle", kU, {0, 20}, {20.5, 20}, false},
        {"from part to part", kTwoParts, {0, 0}, {20, 0}, false},
        {"on a hole", kCourtyard, {5, 5}, {5, 15}, true},
        {"without length", kSquare, {7, 0.01}, {7, 0.01}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Ask(*Make(c.outline), &PPlinetype::IsSegmentOnBoundary, At(c.from.X, c.from.Y), At(c.to.X, c.to.Y)),
            c.on)
            << c.name;

    const auto square = Make(kSquare);
    // Vertex 2 is the corner (20, 20). It is found from 3 cm away; from 8 cm the answer is -1.
    EXPECT_EQ(Ask(*square, &PPlinetype::FindVertex, At(20.03, 20)), 2);
    EXPECT_EQ(Ask(*square, &PPlinetype::FindVertex, At(20.08, 20)), -1);
}

TEST_P(Geolib, SameGeometryFromAnyStartAndInEitherDirection)
{
    // `closed` decides what is compared: rings, for which the starting vertex doesn't matter, or
    // open lines, for which it does.
    const auto same = [&](const Outline& a, const Outline& b, bool closed = true) {
        return Ask(*Make(a, closed), &PPlinetype::IsSameGeometry, *Make(b, closed));
    };
    const Ring reversed = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
    // Starts at another corner, which is also 3 cm off.
    const Ring shifted = {{20, 20.03}, {0, 20}, {0, 0}, {20, 0}};
    EXPECT_TRUE(same(kSquare, reversed));
    EXPECT_TRUE(same(kSquare, shifted));
    // The parts are listed in the other order, and one of them runs the other way.
    EXPECT_TRUE(same(kTwoParts, {{Box(12, 0, 20, 20), Box(8, 0, 0, 20)}, {}}));
    EXPECT_TRUE(same(kSquare, reversed, false));
    // As open lines the two leave out different sides of the square, so they are not the same. The
    // reversed line above leaves out the same side.
    EXPECT_FALSE(same(kSquare, shifted, false));
    EXPECT_FALSE(same(kSquare, Box(0, 0, 20, 20.08)));
    // The same four corners, joined in another order.
    EXPECT_FALSE(same(kSquare, kBowTie));
    EXPECT_FALSE(same(kSquare, kCourtyard));
}

TEST_P(Geolib, RingsWithoutAreaOverlapNothing)
{
    // No vertex, one, two, one repeated, and three on a line. None encloses an area, closed or
    // not.
    const Ring rings[] = {{}, {{5, 5}}, {{5, 5}, {9, 9}}, {{5, 5}, {5, 5}, {5, 5}}, {{1, 1}, {9, 1}, {4, 1}}};
    for (const Ring& ring : rings)
        for (const bool closed : {true, false}) {
            const auto flat = Make(ring, closed);
            double unused = 0;
            TGeoPoint point{};
            EXPECT_TRUE(flat->GetInteriorPoint(unused, point, 0).Ok());
            EXPECT_NEAR(AreaOf(flat), 0, 1e-7);
            // A point or line inside the square still meets it; just the empty ring is disjoint
            // from it.
            EXPECT_EQ(Ask(*Make(kSquare), &PPlinetype::IsDisjoint, *flat), ring.empty());
            for (const auto& [a, b] : {std::pair(flat, Make(kSquare)), {Make(kSquare), flat}, {flat, flat}})
                EXPECT_THAT(PieceAreas(a, b), testing::IsEmpty());
        }
}

TEST_P(Geolib, AWildCoordinateIsAFailureAndNotAnAnswer)
{
    // 1e300 is finite, but its square overflows a double, so a check of the input for NaN and
    // infinity alone would not catch it.
    for (const double wild : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
        const auto polyline = Make(kSquare);
        // Storing the coordinate succeeds; the failure is expected when the geometry is evaluated.
        Check(polyline->SetPoint(1, {wild, 0, 0}));
        EXPECT_THROW(PieceAreas(Make(kSquare), polyline), Error);
        EXPECT_THROW(AreaOf(polyline), Error);
        // Vertex 1 goes back to its place, and the same polyline must answer again: the failure
        // may not stick to it.
        Check(polyline->SetPoint(1, At(20, 0, 0)));
        EXPECT_NEAR(AreaOf(polyline), 400, 1e-7);
    }
}

TEST_P(Geolib, ACopyIsNotChangedByWritingToItsSource)
{
    const auto source = Make(kCourtyard);
    // The outer ring takes up the first five vertices with its closing one, so cutting the count
    // to 5 removes the hole and the area grows from 300 to 400.
    Check(source->SetCount(5));
    EXPECT_NEAR(AreaOf(source), 400, 1e-7);
    const auto copy = Make(kU);
    Check(copy->Assign(*source));
    // The height would become 0 if it passed through a float, so the exact comparison below shows
    // that doubles are kept.
    const TGeoPoint3D moved = At(40, 20, 1e-300);
    Check(source->SetPoint(2, moved));

    EXPECT_EQ(Ask(*source, &PPlinetype::GetPoint, 2), moved);
    // With (20, 20) moved to (40, 20) the square is a trapezoid: (20 + 40) / 2 * 20 = 600. The
    // copy keeps its 400.
    EXPECT_NEAR(AreaOf(source), 600, 1e-7);
    EXPECT_NEAR(AreaOf(copy), 400, 1e-7);
    EXPECT_FALSE(source->SetPoint(5, moved).Ok());
    EXPECT_FALSE(source->SetCount(-1).Ok());
}

TEST_P(Geolib, CrossingsAtVerticesAndEndsAreFound)
{
    // The misses below are by 1 mm, which 5 cm would count as hits.
    Check(root_->SetTolerance(0.0001));
    const struct {
        const char* name;
        TGeoPoint3D from, to;
        // Distance from the start of the segment, which runs from (0, 0) to (100, 0), and height
        // on the edge there; empty where no crossing is expected. In the plain case the edge meets
        // the segment after a quarter of its way, at 100 + 40 / 4 = 110. An edge that lies along
        // the segment is met at the end nearer to the segment's start.
        std::optional<std::pair<double, double>> distanceAndHeight;
    } cases[] = {
        {"plain", {30, -10, 100}, {30, 30, 140}, {{30, 110}}},
        {"at the edge's start", {40, 0, 7}, {55, 9, 8}, {{40, 7}}},
        {"at the edge's end", {55, -9, 8}, {40, 0, 7}, {{40, 7}}},
        {"at the segment's start", {0, -1, 0}, {0, 1, 2}, {{0, 1}}},
        {"at the segment's end", {99, -1, 0}, {101, 1, 2}, {{100, 1}}},
        {"along the segment", {80, 0, 3}, {60, 0, 5}, {{60, 5}}},
        {"short of it", {40, 0.001, 7}, {55, 9, 8}, {}},
        {"beyond its end", {100.001, -1, 0}, {100.001, 1, 2}, {}},
        {"parallel", {0, 1, 0}, {100, 1, 0}, {}},
    };
    for (const auto& [name, from, to, expected] : cases) {
        TGeoPoint3D crossing{};
        double distance = 0;
        const bool hit = Ask(*Ask(*root_, &IGeolib::GetLines), &IGeolibLines::IntersectSegment3D, crossing,
                             distance, At(0, 0), At(100, 0), At(from.X, from.Y, from.Z), At(to.X, to.Y, to.Z));
        ASSERT_EQ(hit, expected.has_value()) << name;
        if (!hit)
            continue;
        const TGeoPoint place = At(expected->first, 0);
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_THAT((std::vector{distance, crossing.Z, crossing.X, crossing.Y}),
                    Pointwise(DoubleNear(1e-7), std::vector{expected->first, expected->second, place.X, place.Y}))
            << name;
    }
}

// The three corners lie on the plane z = 100 + x + 2y, which gives 108 at (2, 3) and 120 - x on
// the slanted side, where y = 10 - x.
TEST_P(Geolib, HeightInATriangleAndOnItsEdges)
{
    Check(root_->SetTolerance(0.0001));
    const auto polygons = Ask(*root_, &IGeolib::GetPolygons);
    TObjectRec triangle{.ObjectType = ObjectKind::Triangle};
    SetTriangleVertices(triangle, {At(0, 0, 100), At(10, 0, 110), At(0, 10, 120)});
    const auto heightAt = [&](double x, double y) {
        // Lies below the triangle's heights, so it shows that a miss leaves the output untouched.
        float z = -1;
        EXPECT_EQ(Ask(*polygons, &IGeolibPolygons::TriangleZAtPoint, At(x, y), triangle, z), x + y <= 10);
        return z;
    };
    EXPECT_FLOAT_EQ(heightAt(2, 3), 108);
    EXPECT_FLOAT_EQ(heightAt(10, 0), 110);
    // Points on the edge must count as inside although the turn and the rounding may push them a
    // hair beyond it.
    for (int x = 1; x < 10; ++x)
        EXPECT_FLOAT_EQ(heightAt(x, 10 - x), 120 - x);
    EXPECT_EQ(heightAt(5, 5.01), -1);
    // The first vertex to two decimals. It is At(0, 0), which the turn doesn't move, so the text
    // is the same for both angles.
    EXPECT_THAT(Ask(*polygons, &IGeolibPolygons::DescribeObject, triangle).Utf8(), "(Y=487654.32 X=4412345.68)");
}

TEST_P(Geolib, RectanglesThatTouchDoMeet)
{
    const auto rects = Ask(*root_, &IGeolib::GetRects);
    const TDoubleRect rect{0, 0, 10, 10};
    TDoubleRect common{};
    EXPECT_TRUE(Ask(*rects, &IGeolibRects::Intersection, rect, TDoubleRect{10, 5, 20, 20}, common));
    // A shared side counts as meeting, and the common rectangle has no width.
    EXPECT_EQ(common, (TDoubleRect{10, 5, 10, 10}));
    EXPECT_FALSE(Ask(*rects, &IGeolibRects::Intersection, rect, EmptyDoubleRect, common));
    // Touches the rectangle at its corner (10, 10) alone, since x + y = 20 along the segment. The
    // next one keeps to x + y = 21 and passes the corner.
    EXPECT_TRUE(Ask(*rects, &IGeolibRects::SegmentMeetsRect, TGeoPoint{5, 15}, TGeoPoint{15, 5}, rect));
    EXPECT_FALSE(Ask(*rects, &IGeolibRects::SegmentMeetsRect, TGeoPoint{5, 16}, TGeoPoint{16, 5}, rect));
    EXPECT_EQ(AreaOf(Ask(*rects, &IGeolibRects::GeometryFromExtent, rect)), 100);
}

} // namespace
} // namespace mv
