/*
 * Answers questions about upright rectangles: building, growing, joining and intersecting them,
 * testing them against a segment, and turning one into a closed outline. The arithmetic is done on
 * plain values by small helpers, and the permanent object at the end only passes results to its
 * callers. It keeps nothing between calls, so they may come in any order. Only the segment test
 * uses the shared tolerance.
 */
#include "companions/geolib/plane.h"
#include "companions/geolib/polyline.h"
#include "companions/geolib/services.h"

namespace mv::geolib {
namespace {

// The amounts go on at both sides, so the width grows by twice dx: a point at (10, 10) with 2 and
// 1 becomes 8 to 12 by 9 to 11. Negative amounts shrink the rectangle and can bring its minimum
// above its maximum.
TDoubleRect Inflated(const TDoubleRect& rect, double dx, double dy)
{
    return {rect.MinX - dx, rect.MinY - dy, rect.MaxX + dx, rect.MaxY + dy};
}

// A segment whose extent meets the rectangle misses it only when all four corners lie on one side of it.
bool Reaches(const Edge& segment, const TDoubleRect& rect)
{
    // For the segment from (0,0) to (4,4) and the rectangle 3 to 4 by 0 to 1, the extents meet,
    // but the corners give -12, -8, -16 and -12: all on one side, so it is a miss. A zero means a
    // corner on the line and counts as reaching. A segment without length gives zero everywhere,
    // which leaves the decision to the extents.
    const auto [least, most] =
        std::minmax({segment.Side({rect.MinX, rect.MinY}), segment.Side({rect.MinX, rect.MaxY}),
                     segment.Side({rect.MaxX, rect.MinY}), segment.Side({rect.MaxX, rect.MaxY})});
    return Meet(segment.Extent(), rect) && least <= 0 && most >= 0;
}

// Runs counterclockwise at height zero and repeats the first corner to close the ring. An empty
// rectangle gives a shape without vertices.
Shape Outline(const TDoubleRect& rect)
{
    if (IsEmpty(rect))
        return {};
    return {{{rect.MinX, rect.MinY, 0},
             {rect.MaxX, rect.MinY, 0},
             {rect.MaxX, rect.MaxY, 0},
             {rect.MinX, rect.MaxY, 0},
             {rect.MinX, rect.MinY, 0}}};
}

class Rects final : public Permanent<IGeolibRects, IGeolibRectsExtra> {
public:
    Status EmptyRect(TDoubleRect& rect) noexcept override
    {
        return Guard([&] { rect = EmptyDoubleRect; });
    }

    Status RectOfPoints(const TGeoPoint& a, const TGeoPoint& b, TDoubleRect& rect) noexcept override
    {
        return Guard([&] { rect = Edge{a, b}.Extent(); });
    }

    Status RectAroundPoint(const TGeoPoint& centre, double dx, double dy, TDoubleRect& rect) noexcept override
    {
        return Guard([&] { rect = Inflated(RectAt(centre), dx, dy); });
    }

    Status Overlaps(const TDoubleRect& a, const TDoubleRect& b, bool& overlap) noexcept override
    {
        return Guard([&] { overlap = Meet(a, b); });
    }

    Status Intersection(const TDoubleRect& a, const TDoubleRect& b, TDoubleRect& common,
                        bool& notEmpty) noexcept override
    {
        return Guard([&] {
            notEmpty = !IsEmpty(Common(a, b));
            // Rectangles that do not meet would leave a minimum above a maximum, so the caller
            // gets the standard empty rectangle instead.
            common = notEmpty ? Common(a, b) : EmptyDoubleRect;
        });
    }

    Status Area(const TDoubleRect& rect, double& area) noexcept override
    {
        // Without the test, a rectangle inverted both ways would have two negative sides, and
        // their product would pass for a real area.
        return Guard([&] { area = IsEmpty(rect) ? 0 : (rect.MaxX - rect.MinX) * (rect.MaxY - rect.MinY); });
    }

    Status Inflate(TDoubleRect& rect, double dx, double dy) noexcept override
    {
        return Guard([&] { rect = Inflated(rect, dx, dy); });
    }

    Status Union(TDoubleRect& rect, const TDoubleRect& other, bool& grew) noexcept override
    {
        return Guard([&] {
            // Has to come before the union, which overwrites the rectangle that it is compared
            // with.
            grew = !Holds(rect, other);
            rect = United(rect, other);
        });
    }

    Status ExtendByPoint(TDoubleRect& rect, const TGeoPoint& point) noexcept override
    {
        return Guard([&] { rect = United(rect, RectAt(point)); });
    }

    Status SegmentMeetsRect(const TGeoPoint& from, const TGeoPoint& to, const TDoubleRect& rect,
                            bool& meets) noexcept override
    {
        // Emptiness is tested before growing, because the tolerance could turn a slightly inverted
        // rectangle into a real one.
        return Guard([&] { meets = !IsEmpty(rect) && Reaches({from, to}, Grown(rect, toleranceInForce)); });
    }

    Status GeometryFromExtent(const TDoubleRect& rect, Ref<PPlinetype>& outline) noexcept override
    {
        return Guard([&] { outline = NewPolyline(Outline(rect)); });
    }

    Status GetRectsExtra(Ref<IGeolibRectsExtra>& extra) noexcept override
    {
        // The same object answers for both interfaces, so nothing is created here.
        return Guard([&] { extra = Ref<IGeolibRectsExtra>(this); });
    }

    // No operation here needs a grid.
    Status Initialize(const TDoubleRect&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) noexcept override
    {
        return Guard([] {});
    }
};

// Initialised at compile time, so no call can come before it is ready.
constinit Rects theRects;

} // namespace

Ref<IGeolibRects> TheRects()
{
    return Ref<IGeolibRects>(&theRects);
}

} // namespace mv::geolib
