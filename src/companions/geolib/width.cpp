#include "companions/geolib/width.h"

#include "companions/geolib/figure.h"

#include <numbers>

namespace mv::geolib {
namespace {

// What shrinking leaves is bounded by lines beside the edges and by arcs around the vertices. Probes run along
// all of these, a hair further from the boundary; one that gets deep enough inside has found what is left.
constexpr double kHairFurther = 1.001;
constexpr int kProbesInCircle = 32;

std::optional<TGeoPoint> DeepPointBeside(const Figure& figure, const Edge& edge, double depth)
{
    if (!edge.HasLength())
        return std::nullopt;
    const Vector along = edge.Direction();
    const Vector aside = Vector{-along.y, along.x} * (kHairFurther * depth / Length(along));
    for (const Vector& shift : {aside, aside * -1})
        if (const auto point = figure.DeepPointOn({edge.from + shift, edge.to + shift}, depth))
            return point;
    return std::nullopt;
}

std::optional<TGeoPoint> DeepPointAround(const Figure& figure, const TGeoPoint& vertex, double depth)
{
    constexpr double kStep = 2 * std::numbers::pi / kProbesInCircle;
    const double toCorner = kHairFurther * depth / std::cos(kStep / 2);
    const auto corner = [&](int i) {
        return vertex + Vector{std::cos(i * kStep), std::sin(i * kStep)} * toCorner;
    };
    for (int i = 0; i < kProbesInCircle; ++i)
        if (const auto point = figure.DeepPointOn({corner(i), corner(i + 1)}, depth))
            return point;
    return std::nullopt;
}

std::optional<TGeoPoint> DeepPoint(const Figure& figure, double depth)
{
    for (const Edge& edge : figure.Edges())
        if (const auto point = DeepPointBeside(figure, edge, depth))
            return point;
    for (const Edge& edge : figure.Edges())
        if (const auto point = DeepPointAround(figure, edge.from, depth))
            return point;
    return std::nullopt;
}

} // namespace

// Mostly the area tells: a polygon that holds a disc is no smaller than the disc, and one that holds none is no
// larger than a band of the disc's radius along its rings.
bool IsWiderThan(const Shape& polygon, double width)
{
    const double radius = width / 2;
    const double disc = std::numbers::pi * radius * radius;
    const double area = AreaOfRings(polygon);
    if (area <= disc)
        return false;
    const Figure figure(polygon);
    const double band = radius * figure.Perimeter() + disc * static_cast<double>(polygon.furtherPaths.size());
    return area > band || DeepPoint(figure, radius);
}

// By the same reasoning, every polygon has room for a disc whose radius is well below its area over its perimeter.
std::optional<TGeoPoint> PointWellInside(const Shape& polygon)
{
    const Figure figure(polygon);
    const double area = AreaOfRings(polygon);
    return area > 0 ? DeepPoint(figure, area / figure.Perimeter() / 2) : std::nullopt;
}

} // namespace mv::geolib
