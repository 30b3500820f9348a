/*
 * Implements the polyline that the library's callers hold: a list of vertices in one or more
 * paths, and the geometric questions about it. The vertices live in a shape that several polylines
 * may share, and Write makes a private copy before the first change. Questions about area, inside,
 * boundary and parts go to a figure worked out from the shape on first use and kept until the
 * shape changes. So every change has to pass through SetShape or Write, which mark that figure as
 * out of date.
 */
#include "companions/geolib/polyline.h"

#include "companions/geolib/interior.h"
#include "companions/geolib/parts.h"
#include "companions/geolib/sameness.h"
#include "companions/geolib/services.h"

#include <fmt/core.h>

namespace mv::geolib {
namespace {

// Stands in for a null shape, so that readers need no check of their own.
const Shape kNoShape;

const Shape& OrEmpty(const SharedShape& shape)
{
    return shape ? *shape : kNoShape;
}

SharedShape ShapeOf(PPlinetype& polyline)
{
    return Cast<IShapeHolder>(polyline)->GetShape();
}

[[noreturn]] void ThrowNoSuch(const char* what, std::int32_t index)
{
    throw Error(fmt::format("Geometride {} numaralı {} yok.", index, what));
}

// A path of five vertices has four segments. The empty path is handled apart because its unsigned
// size less one would wrap around.
std::int32_t SegmentCount(std::span<const TGeoPoint3D> path)
{
    return path.empty() ? 0 : static_cast<std::int32_t>(path.size() - 1);
}

// Holds the count from the moment it was made, so later changes to the polyline do not show in it.
class PartList final : public Implements<IGeoPartList> {
public:
    explicit PartList(std::size_t count) : count_(static_cast<std::int32_t>(count)) {}

    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = count_; });
    }

private:
    std::int32_t count_;
};

// Three things hold between calls: a null shape_ means no vertices; own_, when set, points to the
// very shape in shape_; and figure_ may be used only while hasFigure_ is true.
class Polyline final : public Implements<PPlinetype, IFigureHolder, IShapeHolder, IGeoRegion> {
public:
    SharedShape GetShape() noexcept override { return shape_; }

    void SetShape(SharedShape shape) noexcept override
    {
        // Taking over the shape it already has changes nothing, so the figure stays good.
        if (shape == shape_)
            return;
        shape_ = std::move(shape);
        // The new shape may be constant or in use elsewhere, so the next write has to copy it
        // first.
        own_ = nullptr;
        hasFigure_ = false;
    }

    const Figure& GetFigure() override
    {
        if (!hasFigure_)
            figure_.Assign(Read());
        // Set only after Assign has succeeded: if that throws, the next call works the figure out
        // again.
        hasFigure_ = true;
        return figure_;
    }

    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(Read().vertices.size()); });
    }

    Status SetCount(std::int32_t count) noexcept override
    {
        return Guard([&] {
            if (count < 0)
                throw Error(fmt::format("Geçersiz köşe sayısı: {}", count));
            if (count == 0)
                return SetShape(nullptr);
            Shape& shape = Write();
            // When the count grows, the new vertices join the last path. When it shrinks, paths
            // that would start at or beyond the new end are dropped: with further paths starting
            // at 5 and 9, a count of 9 removes the second and keeps the first.
            shape.vertices.resize(count);
            while (!shape.furtherPaths.empty() && shape.furtherPaths.back().firstVertex >= shape.vertices.size())
                shape.furtherPaths.pop_back();
        });
    }

    Status GetSegmentCount(std::int32_t& count) noexcept override
    {
        return Guard([&] {
            count = 0;
            // Counted path by path, so that no segment joins the end of one path to the start of
            // the next.
            for (std::size_t path = 0; path < Read().PathCount(); ++path)
                count += SegmentCount(Read().Path(path));
        });
    }

    Status GetSegment(std::int32_t index, TGeoPoint3D& from, TGeoPoint3D& to) noexcept override
    {
        return Guard([&] {
            const std::span<const TGeoPoint3D, 2> ends = Segment(index);
            from = ends[0];
            to = ends[1];
        });
    }

    Status GetExtent(TDoubleRect& extent) noexcept override
    {
        // Uses the figure if there is one, but does not build one just for the extent.
        return Guard([&] { extent = hasFigure_ ? figure_.Extent() : Read().Extent(); });
    }

    Status GetPoint(std::int32_t index, TGeoPoint3D& vertex) noexcept override
    {
        return Guard([&] { vertex = Read().vertices[CheckedVertex(index)]; });
    }

    Status SetPoint(std::int32_t index, const TGeoPoint3D& vertex) noexcept override
    {
        return Guard([&] {
            // Checked before Write, so that a wrong index neither copies the shape nor throws away
            // the figure.
            const std::size_t place = CheckedVertex(index);
            Write().vertices[place] = vertex;
        });
    }

    Status Assign(PPlinetype& source) noexcept override
    {
        // Only the pointer is taken over; the vertices are copied when either polyline is next
        // written to.
        return Guard([&] { SetShape(ShapeOf(source)); });
    }

    Status GetInteriorPoint(double& unused, TGeoPoint& point, std::int32_t) noexcept override
    {
        return Guard([&] {
            unused = 0;
            // If no interior point is found, the caller's point stays as it was.
            point = InteriorPoint(GetFigure()).value_or(point);
        });
    }

    Status GetArea(bool& flag, double& area, std::int32_t, std::int32_t, std::int32_t) noexcept override
    {
        return Guard([&] {
            flag = false;
            area = Area(GetFigure());
        });
    }

    Status ContainsPoint(const TGeoPoint& point, std::int32_t, double& unused, bool& inside) noexcept override
    {
        return Guard([&] {
            unused = 0;
            // A point just outside still counts as inside when it lies within the tolerance of the
            // boundary.
            inside = GetFigure().Surrounds(point) || GetFigure().HasOnBoundary(point, toleranceInForce);
        });
    }

    Status IsPointOnBoundary(const TGeoPoint& point, bool& on) noexcept override
    {
        return Guard([&] { on = GetFigure().HasOnBoundary(point, toleranceInForce); });
    }

    Status IsDisjoint(PPlinetype& other, bool& disjoint) noexcept override
    {
        return Guard([&] { disjoint = GetFigure().IsDisjoint(FigureOf(other), toleranceInForce); });
    }

    Status IsSameGeometry(PPlinetype& other, bool& same) noexcept override
    {
        // The other's shape is held by a temporary until the comparison ends, so the reference
        // from OrEmpty stays good that long.
        return Guard([&] { same = HaveSameVertices(Read(), OrEmpty(ShapeOf(other)), toleranceInForce); });
    }

    Status FindVertex(const TGeoPoint& point, std::int32_t& index) noexcept override
    {
        return Guard([&] {
            const std::vector<TGeoPoint3D>& vertices = Read().vertices;
            // The first match in order of all paths wins, so a closed ring's repeated corner gives
            // its earlier index. The tolerance applies to X and Y separately: at 0.01, a vertex
            // 0.008 off in both matches, though it is about 0.0113 away.
            const auto found = std::ranges::find_if(vertices, [&](const TGeoPoint3D& vertex) {
                return SamePlace(Plan(vertex), point, toleranceInForce);
            });
            index = found == vertices.end() ? -1 : static_cast<std::int32_t>(found - vertices.begin());
        });
    }

    Status IsSegmentOnBoundary(const TGeoPoint& from, const TGeoPoint& to, bool& on) noexcept override
    {
        return Guard([&] { on = GetFigure().HasOnBoundary(Edge{from, to}, toleranceInForce); });
    }

    Status GetParts(Ref<IGeoPartList>& parts) noexcept override
    {
        return Guard([&] { parts = MakeRef<PartList>(CountParts(GetFigure(), toleranceInForce)); });
    }

private:
    const Shape& Read() const { return OrEmpty(shape_); }

    // Gives a shape that may be changed in place. It is copied first when it was not made here,
    // since it may be a constant object, or when anyone else holds it, since they would see the
    // change. References taken from Read before this call may point into the old shape afterwards.
    Shape& Write()
    {
        if (!own_ || shape_.use_count() > 1) {
            auto copy = std::make_shared<Shape>(Read());
            // Taken while the pointer is still to a non-constant shape; shape_ gives only constant
            // access.
            own_ = copy.get();
            shape_ = std::move(copy);
        }
        hasFigure_ = false;
        return *own_;
    }

    std::size_t CheckedVertex(std::int32_t index) const
    {
        if (index < 0 || index >= std::ssize(Read().vertices))
            ThrowNoSuch("köşe", index);
        return index;
    }

    // Segments are numbered through all paths. With paths of five and four vertices, index 5
    // passes the first path's four segments, leaving 1, and gives the second path's vertices 1 and
    // 2. A negative index skips the loop and one too large runs out of it, so both end in the
    // error. The span points into the shape, so its ends must be read before the next change.
    std::span<const TGeoPoint3D, 2> Segment(std::int32_t index) const
    {
        std::int32_t rest = index;
        for (std::size_t path = 0; rest >= 0 && path < Read().PathCount(); ++path) {
            const std::span<const TGeoPoint3D> vertices = Read().Path(path);
            if (rest < SegmentCount(vertices))
                return vertices.subspan(rest).first<2>();
            rest -= SegmentCount(vertices);
        }
        ThrowNoSuch("kenar", index);
    }

    SharedShape shape_;
    Shape* own_ = nullptr; // the same shape, when it was made here and so is not constant
    Figure figure_;
    bool hasFigure_ = false;
};

} // namespace

const Figure& FigureOf(PPlinetype& polyline)
{
    return Cast<IFigureHolder>(polyline)->GetFigure();
}

Ref<PPlinetype> NewPolyline()
{
    return MakeRef<Polyline>();
}

// The shape is made constant and own_ stays null, so the first write to this polyline makes a
// copy.
Ref<PPlinetype> NewPolyline(Shape shape)
{
    const auto polyline = MakeRef<Polyline>();
    polyline->SetShape(std::make_shared<const Shape>(std::move(shape)));
    return polyline;
}

} // namespace mv::geolib
