#include "companions/geolib/parts.h"

#include "companions/geolib/geos.h"
#include "companions/geolib/interior.h"
#include "companions/geolib/necks.h"
#include "companions/geolib/width.h"

#include <algorithm>
#include <vector>

namespace mv::geolib {
namespace {

// Of a valid polygon, whose pieces are what shrinking it by half the tolerance leaves. GEOS now and then loses all
// of a polygon with a few short edges when it shrinks one, so it is only asked into how many pieces a polygon
// falls that is known to be wider than the tolerance.
std::size_t WidePiecesOf(const Geos& geos, const Shape& polygon, double tolerance)
{
    if (!IsWiderThan(polygon, tolerance))
        return 0;
    if (const Figure figure(polygon); HasOnlyLocalNecks(figure, tolerance))
        return 1;
    return std::max<std::size_t>(1, geos.Repaired(polygon).Shrunk(tolerance / 2).Polygons().size());
}

// A ring that runs along a corridor and back, or touches itself, is repaired into several polygons.
std::size_t PartsOfRing(const Figure& ring, double tolerance)
{
    if (HasPlainlyWholeCore(ring, tolerance) || HasOnlyLocalNecks(ring, tolerance))
        return 1;
    const Geos geos;
    std::size_t pieces = 0;
    for (const Shape& polygon : geos.Repaired(ring.Source()).Polygons())
        pieces += WidePiecesOf(geos, polygon, tolerance);
    return std::max<std::size_t>(1, pieces);
}

// Each outer ring with the holes that follow it.
std::vector<Shape> OuterRings(const Shape& shape)
{
    std::vector<Shape> rings;
    for (std::size_t path = 0; path < shape.PathCount(); ++path) {
        const std::span<const TGeoPoint3D> vertices = shape.Path(path);
        if (!shape.IsHole(path) && !vertices.empty())
            rings.emplace_back();
        else if (rings.empty() || vertices.empty())
            continue;
        rings.back().StartPath(shape.IsHole(path));
        rings.back().vertices.insert(rings.back().vertices.end(), vertices.begin(), vertices.end());
    }
    return rings;
}

} // namespace

std::size_t CountParts(const Figure& figure, double tolerance)
{
    if (figure.Source().PathCount() == 1)
        return PartsOfRing(figure, tolerance);
    std::size_t parts = 0;
    for (const Shape& ring : OuterRings(figure.Source()))
        parts += PartsOfRing(Figure(ring), tolerance);
    return parts;
}

} // namespace mv::geolib
