#include "companions/geolib/width.h"

#include "companions/geolib/figure.h"

#include <algorithm>
#include <numbers>
#include <vector>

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

// The middle of the widest gap that begins in each of a few bands of the sorted values: well away from them, where
// a line meets no vertex.
std::vector<double> MiddlesOfWideGaps(std::vector<double> values)
{
    constexpr int kBands = 8;
    std::ranges::sort(values);
    const double bandWidth = (values.back() - values.front()) / kBands;
    std::vector<double> middles;
    auto begin = values.begin();
    for (int band = 1; band <= kBands && bandWidth > 0; ++band) {
        const auto end = std::upper_bound(begin, values.end() - 1, values.front() + band * bandWidth);
        double widest = 0;
        double middle = 0;
        for (auto value = begin; value != end; ++value)
            if (const double gap = value[1] - *value; gap > widest) {
                widest = gap;
                middle = *value + gap / 2;
            }
        if (widest > 0)
            middles.push_back(middle);
        begin = end;
    }
    return middles;
}

// On a few lines along one axis: the middle of the longest stretch of each inside the polygon, whose rings a line
// that meets no vertex crosses an even number of times.
std::vector<TGeoPoint> MiddlesOfLongestCrossings(const Figure& figure, double TGeoPoint::*across)
{
    double TGeoPoint::*along = across == &TGeoPoint::X ? &TGeoPoint::Y : &TGeoPoint::X;
    std::vector<double> levels;
    for (const Edge& edge : figure.Edges())
        levels.push_back(edge.from.*across);
    std::vector<TGeoPoint> middles;
    std::vector<double> crossings;
    for (const double level : MiddlesOfWideGaps(std::move(levels))) {
        crossings.clear();
        for (const auto& [from, to] : figure.Edges())
            if ((from.*across > level) != (to.*across > level))
                crossings.push_back(from.*along + (to.*along - from.*along) * (level - from.*across) /
                                                      (to.*across - from.*across));
        std::ranges::sort(crossings);
        double longest = 0;
        TGeoPoint middle{};
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            if (const double length = crossings[i + 1] - crossings[i]; length > longest) {
                longest = length;
                middle.*across = level;
                middle.*along = crossings[i] + length / 2;
            }
        if (longest > 0)
            middles.push_back(middle);
    }
    return middles;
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
// Lines across the polygon nearly always find such room at once, however many vertices it has; the search beside
// every edge, whose cost grows with the edges within its reach, is left for the few that they miss.
std::optional<TGeoPoint> PointWellInside(const Shape& polygon)
{
    const Figure figure(polygon);
    const double area = AreaOfRings(polygon);
    if (!(area > 0))
        return std::nullopt;
    const double depth = area / figure.Perimeter() / 2;
    const auto isDeep = [&](const TGeoPoint& point) {
        return figure.Surrounds(point) && !figure.HasOnBoundary(point, depth);
    };
    for (const auto across : {&TGeoPoint::X, &TGeoPoint::Y})
        for (const TGeoPoint& point : MiddlesOfLongestCrossings(figure, across))
            if (isDeep(point))
                return point;
    return DeepPoint(figure, depth);
}

} // namespace mv::geolib
