#include "companions/geolib/interior.h"

#include "companions/geolib/geos.h"
#include "companions/geolib/width.h"

#include <algorithm>
#include <vector>

namespace mv::geolib {
namespace {

TGeoPoint MeanVertex(std::span<const Edge> ring)
{
    const TGeoPoint origin = ring.front().from;
    Vector sum{0, 0};
    for (const Edge& edge : ring)
        sum = {sum.x + (edge.to - origin).x, sum.y + (edge.to - origin).y};
    return origin + sum * (1.0 / static_cast<double>(ring.size()));
}

// Whether the ring goes round the centre once, with the line of every edge further than `margin` from it. Such a
// ring is simple, and shrinking it by up to the margin leaves one piece, for all of that piece sees the centre.
bool IsStarAround(std::span<const Edge> ring, const TGeoPoint& centre, double margin)
{
    const bool onLeft = ring.front().Side(centre) < 0;
    int rounds = 0;
    for (const Edge& edge : ring) {
        const double side = edge.Side(centre);
        if ((side < 0) != onLeft || side * side <= margin * margin * Dot(edge.Direction(), edge.Direction()))
            return false;
        rounds += edge.from.X <= centre.X && edge.to.X > centre.X;
    }
    return rounds == 1;
}

// Whether all edges that do not follow one another stay more than `gap` apart. Such a ring is simple, and has no
// neck at which shrinking by half the gap would part it.
bool KeepsClear(const Figure& figure, double gap)
{
    const std::span<const Edge> ring = figure.Edges();
    return std::ranges::none_of(ring, [&](const Edge& edge) {
        return figure.AnyEdgeIn(Grown(edge.Extent(), gap), [&](const Edge& other) {
            const std::ptrdiff_t ahead = &other - &edge;
            return ahead > 1 && ahead < std::ssize(ring) - 1 && edge.IsWithin(gap, other);
        });
    });
}

// The middle of the widest of the gaps that begin at every `stride`th of the values, once they are sorted.
std::optional<double> MiddleOfWidestGap(std::vector<double>& values, std::size_t stride)
{
    std::ranges::sort(values);
    std::optional<double> middle;
    double widest = 0;
    for (std::size_t i = 0; i + 1 < values.size(); i += stride)
        if (const double width = values[i + 1] - values[i]; width > widest) {
            widest = width;
            middle = values[i] + width / 2;
        }
    return middle;
}

// The middle of the longest stretch that a simple ring cuts from an east-west line far from its vertices.
std::optional<TGeoPoint> PointOnScanLine(std::span<const Edge> ring)
{
    std::vector<double> values(ring.size());
    std::ranges::transform(ring, values.begin(), [](const Edge& edge) { return edge.from.X; });
    const std::optional<double> x = MiddleOfWidestGap(values, 1);
    if (!x)
        return std::nullopt;
    values.clear();
    for (const auto& [from, to] : ring)
        if ((from.X > *x) != (to.X > *x))
            values.push_back(from.Y + (to.Y - from.Y) * (*x - from.X) / (to.X - from.X));
    const std::optional<double> y = MiddleOfWidestGap(values, 2);
    return y ? std::optional(TGeoPoint{*x, *y}) : std::nullopt;
}

bool IsSimpleRing(const Figure& figure)
{
    constexpr double kRoundingNoise = 1e-6; // or a crossing right at a vertex could pass for a near miss
    return figure.IsOneRing() &&
           (IsStarAround(figure.Edges(), MeanVertex(figure.Edges()), 0) || KeepsClear(figure, kRoundingNoise));
}

} // namespace

double Area(const Figure& figure)
{
    return IsSimpleRing(figure) ? AreaOfRings(figure.Source()) : Geos().Repaired(figure.Source()).Area();
}

std::optional<TGeoPoint> InteriorPoint(const Figure& figure)
{
    if (figure.Edges().empty())
        return std::nullopt;
    // A point that is barely inside could not tell which block a parcel belongs to.
    constexpr double kComfortableDepth = 0.1;
    if (const auto point = PointOfWholeCore(figure, kComfortableDepth))
        return point;
    const std::vector<Shape> polygons = Geos().Repaired(figure.Source()).Polygons();
    const auto largest = std::ranges::max_element(polygons, {}, AreaOfRings);
    const auto point = largest == polygons.end() ? std::nullopt : PointWellInside(*largest);
    return point.value_or(figure.Edges().front().from);
}

bool HasPlainlyWholeCore(const Figure& figure, double tolerance)
{
    return figure.IsOneRing() &&
           (IsStarAround(figure.Edges(), MeanVertex(figure.Edges()), tolerance) || KeepsClear(figure, tolerance));
}

std::optional<TGeoPoint> PointOfWholeCore(const Figure& figure, double tolerance)
{
    if (!figure.IsOneRing())
        return std::nullopt;
    if (const TGeoPoint centre = MeanVertex(figure.Edges()); IsStarAround(figure.Edges(), centre, tolerance))
        return centre;
    if (!KeepsClear(figure, tolerance))
        return std::nullopt;
    const std::optional<TGeoPoint> point = PointOnScanLine(figure.Edges());
    return point && !figure.HasOnBoundary(*point, tolerance) ? point : std::nullopt;
}

} // namespace mv::geolib
