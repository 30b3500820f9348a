#include "companions/geolib/intersection.h"

#include "companions/geolib/geos.h"
#include "companions/geolib/interior.h"
#include "companions/geolib/width.h"

namespace mv::geolib {
namespace {

enum class Position { Unknown, Outside, Inside };

bool IsNarrow(const TDoubleRect& rect, double width)
{
    return rect.MaxX - rect.MinX <= width || rect.MaxY - rect.MinY <= width;
}

// Whether the edge's line leaves no more than `depth` of the figure on one of its sides.
bool OnlyGrazes(const Edge& edge, const Figure& figure, double depth)
{
    double left = 0;
    double right = 0;
    for (const Edge& own : figure.Edges()) {
        const double side = edge.Side(own.from);
        left = std::max(left, -side);
        right = std::max(right, side);
    }
    const double cut = std::min(left, right);
    return cut * cut < depth * depth * Dot(edge.Direction(), edge.Direction());
}

// A piece is wider than the tolerance only where it holds some of the figure's core. When that core is in one
// piece and the other's boundary keeps out of it, one point tells on which side all of it lies.
Position PositionOfCore(const Figure& figure, const Figure& other, double tolerance)
{
    const std::optional<TGeoPoint> point = PointOfWholeCore(figure, tolerance);
    if (!point)
        return Position::Unknown;
    constexpr std::size_t kFewEdges = 64;
    const bool isSmall = figure.Edges().size() <= kFewEdges;
    const double depth = tolerance / 2;
    const auto entersCore = [&](const Edge& edge) {
        return !(isSmall && OnlyGrazes(edge, figure, depth)) && figure.DeepPointOn(edge, depth);
    };
    if (other.AnyEdgeIn(Grown(figure.Extent(), -depth), entersCore))
        return Position::Unknown;
    return other.Surrounds(*point) ? Position::Inside : Position::Outside;
}

// Whether B has more area to spare than thin strips along both boundaries could hold.
bool IsMuchLarger(const Figure& b, const Figure& a, double tolerance)
{
    return Area(b) - Area(a) > tolerance * (a.Perimeter() + b.Perimeter());
}

std::vector<Shape> WidePieces(const Surface& surface, double tolerance)
{
    std::vector<Shape> pieces = surface.Polygons();
    std::erase_if(pieces, [&](const Shape& piece) { return !IsWiderThan(piece, tolerance); });
    return pieces;
}

} // namespace

std::optional<Overlap> IntersectByCheapTests(const Figure& a, const Figure& b, double tolerance)
{
    if (IsNarrow(Common(a.Extent(), b.Extent()), tolerance))
        return Overlap();
    const Position ofB = PositionOfCore(b, a, tolerance);
    if (ofB != Position::Unknown)
        return ofB == Position::Inside ? Overlap{Overlap::Kind::AllOfB} : Overlap();
    const Position ofA = PositionOfCore(a, b, tolerance);
    if (ofA == Position::Outside)
        return Overlap();
    if (ofA == Position::Inside && IsMuchLarger(b, a, tolerance))
        return Overlap{Overlap::Kind::AllOfA};
    return std::nullopt;
}

Overlap IntersectByOverlay(const Figure& a, const Figure& b, double tolerance)
{
    const Geos geos;
    const Surface first = geos.Repaired(a.Source());
    const Surface second = geos.Repaired(b.Source());
    std::vector<Shape> pieces = WidePieces(first.Intersection(second), tolerance);
    if (!pieces.empty() && WidePieces(second.Difference(first), tolerance).empty())
        return {Overlap::Kind::AllOfB};
    return {Overlap::Kind::Pieces, std::move(pieces)};
}

Overlap Intersect(const Figure& a, const Figure& b, double tolerance)
{
    if (std::optional<Overlap> overlap = IntersectByCheapTests(a, b, tolerance))
        return std::move(*overlap);
    return IntersectByOverlay(a, b, tolerance);
}

} // namespace mv::geolib
