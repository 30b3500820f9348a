// The index of written objects, on objects that the real host reads from a drawing.
#include "drawings.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/tools/object_collector.h"
#include "mvcontrol/tools/written_objects.h"
#include "tests/support/failing_call.h"

#include <numbers>
#include <random>

namespace mv::test {
namespace {

using namespace samples;
using namespace testing;

// One object as the host hands it back. The index takes both halves, when an object is added and
// when it is looked up.
struct ReadObject {
    TObjectRec rec{};
    Pline geometry;
};

// Element n of the result is object n of drawing.objects, since handles count from 0 in that
// order. The tests rely on this when they use a handle as a position.
std::vector<ReadObject> ReadAll(Handle count)
{
    std::vector<ReadObject> objects(count);
    for (Handle handle = 0; handle < count; ++handle)
        Check(MorvatApi().ReadObject(handle, objects[handle].rec, objects[handle].geometry.Get()));
    return objects;
}

using WrittenObjects = ModuleTest;

// Points and pieces of line half a metre apart along lines of many bearings, among them the slant along which the
// index once measured nothing. Every other one is written; the rest are told apart without reading anything back.
TEST_F(WrittenObjects, AreNotComparedWithTheirNeighboursAlongALineOfAnyBearing)
{
    constexpr int kPlaces = 40;
    // This slant and the twelve bearings from 0 to 165 degrees make 13 lines. With 40 places and
    // two objects at each, the drawing holds 1040 objects.
    std::vector<double> bearings{std::atan2(std::numbers::phi, -1)};
    for (int degrees = 0; degrees < 180; degrees += 15)
        bearings.push_back(degrees * std::numbers::pi / 180);

    DrawingFile drawing;
    for (const double bearing : bearings)
        for (int place = 0; place < kPlaces; ++place) {
            // The lines meet only where they start.
            const auto along = [&](double metres) {
                // The added metre keeps place 0 off the common centre, where all bearings would
                // give the same point and a lookup could rightly find another line's object.
                return At((1 + metres) * std::sin(bearing), (1 + metres) * std::cos(bearing));
            };
            drawing.objects.push_back({"PKN", along(place * 0.5)});
            // Each piece is a metre long and overlaps the next by half: place 3 runs from 1.5 to
            // 2.5, place 4 from 2 to 3. Sharing a stretch or an end must not make two pieces the
            // same.
            drawing.objects.push_back({"YOL", Path{{along(place * 0.5), along(place * 0.5 + 1)}}});
        }
    Open(drawing);
    const std::vector<ReadObject> objects = ReadAll(static_cast<Handle>(drawing.objects.size()));

    TWriteObjectList index;
    // Handles come in twos, the point and the line of one place. So 0 and 1 are written, 2 and 3
    // are not, 4 and 5 are again, and each unwritten object has a written neighbour half a metre
    // away.
    for (std::size_t handle = 0; handle < objects.size(); ++handle)
        if (handle / 2 % 2 == 0)
            index.AddIndexEntry(static_cast<Handle>(handle), objects[handle].rec, WholeName(objects[handle].rec),
                                objects[handle].geometry);
    for (std::size_t handle = 0; handle < objects.size(); ++handle) {
        const ReadObject& object = objects[handle];
        if (handle / 2 % 2 == 0) {
            // A written object must lead to its own handle, not to that of a neighbour.
            EXPECT_EQ(index.FindWrittenObject(object.rec, WholeName(object.rec), object.geometry),
                      static_cast<Handle>(handle));
            continue;
        }
        // Arms a failure for the next ReadObject, so that a lookup which reads a candidate back
        // from the host runs into it. The index has to tell these objects apart by what it already
        // holds.
        FailNextCall("ReadObject");
        EXPECT_EQ(index.FindWrittenObject(object.rec, WholeName(object.rec), object.geometry), kNoHandle)
            << handle;
        // A lookup that passes leaves the armed failure unused. It is cleared here, or it would
        // strike a later call that may read.
        FailNextCall({});
    }
}

// A ring of `corners` around `centre`, with a radius of `size` metres at most.
Ring RandomRing(std::mt19937& random, const Position& centre, double size, int corners)
{
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
    // The radius never falls below half the size, so no corner comes near the centre: a size of 30
    // gives 15 to 30 metres.
    std::uniform_real_distribution<double> reach(size / 2, size);
    std::vector<double> angles(corners);
    std::ranges::generate(angles, [&] { return turn(random); });
    // In order of angle the corners go round the centre one way; in the order drawn the edges
    // would jump back and forth across it.
    std::ranges::sort(angles);
    // The first corner is not repeated at the end. A caller that wants a closed line has to add
    // it.
    Ring ring;
    for (const double angle : angles) {
        const double radius = reach(random);
        ring.push_back({centre.east + radius * std::cos(angle), centre.north + radius * std::sin(angle)});
    }
    return ring;
}

// What the geometry library calls the same: each vertex within the tolerance, each path in either direction, a
// ring from any start, the paths in any order.
class Twin {
public:
    explicit Twin(std::mt19937& random) : random_(random) {}

    // As often to the very edge of the tolerance as anywhere within it.
    double Moved(double coordinate)
    {
        const double tolerance = GetEpsilon();
        // Four equal chances: 0 moves up by the whole tolerance, 1 moves down by it, 2 and 3 move
        // by a random part of it.
        const int kind = std::uniform_int_distribution<int>(0, 3)(random_);
        double moved =
            coordinate + (kind == 0   ? tolerance
                          : kind == 1 ? -tolerance
                                      : std::uniform_real_distribution<double>(-tolerance, tolerance)(random_));
        // The sum is rounded to the nearest double and can land just outside the tolerance; near
        // 4,000,000 neighbouring doubles are about 4.7e-10 apart. Stepping back one double at a
        // time ends at the latest on the coordinate itself.
        while (std::abs(moved - coordinate) > tolerance)
            moved = std::nextafter(moved, coordinate);
        return moved;
    }

    // Each axis moves on its own, so a corner can end up about 1.41 tolerances away in a straight
    // line.
    Position Moved(const Position& position) { return {Moved(position.east), Moved(position.north)}; }

    std::vector<Position> Path(std::vector<Position> vertices)
    {
        for (Position& vertex : vertices)
            vertex = Moved(vertex);
        if (Coin())
            std::ranges::reverse(vertices);
        return vertices;
    }

    // The ring must not be empty, as size() - 1 would wrap round. A turn by 1 makes b c a of a b
    // c, and Path, here the method above and not the type, may then reverse it to a c b.
    Ring Rotated(Ring ring)
    {
        std::ranges::rotate(ring, ring.begin() +
                                      std::uniform_int_distribution<std::size_t>(0, ring.size() - 1)(random_));
        return Path(std::move(ring));
    }

    // Only the holes change places; the outline stays the outline.
    Polygon Of(const Polygon& polygon)
    {
        Polygon twin{Rotated(polygon.outline), {}};
        for (const Ring& hole : polygon.holes)
            twin.holes.push_back(Rotated(hole));
        std::ranges::shuffle(twin.holes, random_);
        return twin;
    }

private:
    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

    // A reference, so that the twin and the test draw from one sequence. A copy would repeat the
    // numbers that the test draws itself. The engine must outlive the twin.
    std::mt19937& random_;
};

TEST_F(WrittenObjects, MeetWheneverTheGeometryLibraryCallsThemTheSame)
{
    // The fixed seed repeats the same shapes on each run with the same standard library, so that a
    // failure can be studied.
    std::mt19937 random(20261229);
    Twin twin(random);
    std::uniform_int_distribution<int> corners(3, 7);
    DrawingFile drawing;
    // Both objects get the same name, the number of objects so far. As they come in twos, that is
    // also the first one's handle: 0, 2, 4 and so on.
    const auto addPair = [&](Geometry first, Geometry second) {
        const std::string name = std::to_string(drawing.objects.size());
        drawing.objects.push_back({"A", std::move(first), name});
        drawing.objects.push_back({"B", std::move(second), name});
    };
    for (int pair = 0; pair < 100; ++pair) {
        const Position centre = At(pair * 37.0, pair * -23.0);
        const double near = GetEpsilon() * 0.999;
        addPair(centre, Position{centre.east + std::uniform_real_distribution<double>(-near, near)(random),
                                 centre.north + std::uniform_real_distribution<double>(-near, near)(random)});

        const Ring line = RandomRing(random, centre, 30, corners(random));
        addPair(Path{line}, Path{twin.Path(line)});

        // A line that ends where it started, within the tolerance, is a ring to the library.
        const Ring loop = RandomRing(random, centre, 30, corners(random));
        // Takes a copy and adds its first vertex once more, slightly moved, so a loop of 5 corners
        // becomes a path of 6 vertices. The rotated twin closes at another corner.
        const auto closedWithin = [&](std::vector<Position> vertices) {
            vertices.push_back(twin.Moved(vertices.front()));
            return Path{vertices};
        };
        addPair(closedWithin(loop), closedWithin(twin.Rotated(loop)));

        const Polygon parcel{
            RandomRing(random, centre, 30, corners(random)),
            {RandomRing(random, centre, 3, 3), RandomRing(random, At(pair * 37.0 + 8, pair * -23.0), 2, 4)}};
        addPair(parcel, twin.Of(parcel));

        // The parts reach 5 metres at most from centres at least 20 apart, so they cannot touch.
        const MultiPolygon parts{{RandomRing(random, centre, 5, corners(random))},
                                 {RandomRing(random, At(pair * 37.0 + 20, pair * -23.0), 5, corners(random))},
                                 {RandomRing(random, At(pair * 37.0, pair * -23.0 + 20), 5, corners(random))}};
        // Surveyed to the millimetre, and copied.
        Ring surveyed = RandomRing(random, centre, 30, 4);
        for (Position& corner : surveyed)
            corner = {std::round(corner.east * 1000) / 1000, std::round(corner.north * 1000) / 1000};
        addPair(Polygon{surveyed}, Polygon{surveyed});

        MultiPolygon reordered;
        for (const Polygon& part : parts)
            reordered.push_back(twin.Of(part));
        std::ranges::shuffle(reordered, random);
        addPair(parts, reordered);
    }
    Open(drawing);
    const std::vector<ReadObject> objects = ReadAll(static_cast<Handle>(drawing.objects.size()));

    TWriteObjectList index;
    // Six pairs in each of 100 rounds make 600. Counting those that the library calls the same
    // keeps the test from passing because it skipped nearly all of them.
    int same = 0;
    for (Handle first = 0; first + 1 < static_cast<Handle>(objects.size()); first += 2) {
        const ReadObject& second = objects[first + 1];
        // Only the first of each pair is ever added, so a hit on the second can come from nothing
        // but its geometry, name and record. The index grows as the loop goes on.
        index.AddIndexEntry(first, objects[first].rec, WholeName(objects[first].rec), objects[first].geometry);
        const bool isSame = second.rec.ObjectType == ObjectKind::Point
                                ? PointsEqual(Plan(objects[first].rec), Plan(second.rec))
                                : objects[first].geometry.IsSameGeometry(second.geometry);
        // Where the library itself sees a difference, nothing is asked of the index.
        if (!isSame)
            continue;
        ++same;
        EXPECT_EQ(index.FindWrittenObject(second.rec, WholeName(second.rec), second.geometry), first)
            << drawing.objects[first].name;
    }
    // Some coordinates moved by the tolerance read as a little more.
    EXPECT_GT(same, 400);
}

} // namespace
} // namespace mv::test
