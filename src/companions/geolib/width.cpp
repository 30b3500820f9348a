#include "companions/geolib/width.h"

#include "companions/geolib/interior.h"

#include <array>
#include <numbers>

namespace mv::geolib {
namespace {

// What shrinking leaves is bounded by lines beside the edges and by arcs around the vertices. Probes run along
// all of these, a hair further from the boundary; one that gets deep enough inside has found what is left.
constexpr double kHairFurther = 1.001;
constexpr int kProbesInCircle = 32;

bool HasRoomBeside(const Figure& figure, const Edge& edge, double radius)
{
    if (!edge.HasLength())
        return false;
    const Vector along = edge.Direction();
    const Vector aside = Vector{-along.y, along.x} * (kHairFurther * radius / Length(along));
    return std::ranges::any_of(std::array{aside, aside * -1}, [&](const Vector& shift) {
        return figure.IsEnteredBy({edge.from + shift, edge.to + shift}, radius);
    });
}

bool HasRoomAround(const Figure& figure, const TGeoPoint& vertex, double radius)
{
    constexpr double kStep = 2 * std::numbers::pi / kProbesInCircle;
    const double toCorner = kHairFurther * radius / std::cos(kStep / 2);
    const auto corner = [&](int i) {
        return vertex + Vector{std::cos(i * kStep), std::sin(i * kStep)} * toCorner;
    };
    for (int i = 0; i < kProbesInCircle; ++i)
        if (figure.IsEnteredBy({corner(i), corner(i + 1)}, radius))
            return true;
    return false;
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
    if (area > radius * Perimeter(figure) + disc * static_cast<double>(polygon.furtherPaths.size()))
        return true;
    return std::ranges::any_of(figure.Edges(), [&](const Edge& edge) {
        return HasRoomBeside(figure, edge, radius) || HasRoomAround(figure, edge.from, radius);
    });
}

} // namespace mv::geolib
