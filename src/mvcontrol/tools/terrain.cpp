/*
 * Finds the terrain heights along a straight line by cutting it with the edges of triangles.
 * ForEachCrossing visits the cuts unsorted. SampleProfileLine adds the line's two ends, sorts
 * everything by distance and has repeated places dropped.
 */
#include "mvcontrol/tools/terrain.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/plane.h"
#include "mvcontrol/lib/tolerance.h"

#include <algorithm>
#include <optional>

namespace mv {

namespace {

std::optional<TerrainPoint> Crossing(const TGeoPoint& a, const TGeoPoint& b, const TGeoPoint3D& from,
                                     const TGeoPoint3D& to)
{
    TerrainPoint crossing{};
    if (Ask(GeolibLines(), &IGeolibLines::IntersectSegment3D, crossing.point, crossing.distance, a, b, from, to))
        return crossing;
    return std::nullopt;
}

std::vector<TGeoPointZ> CompactProfileSamples(const std::vector<TerrainPoint>& sorted)
{
    std::vector<TGeoPointZ> kept;
    // Each point is compared with its sorted predecessor, even a dropped one, so a run of close
    // neighbours keeps only its first.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (const TGeoPoint3D& point = sorted[i].point;
            i == 0 || !PointsEqual(Plan(point), Plan(sorted[i - 1].point)))
            kept.push_back(MakePointZ(Plan(point), 0, point.Z));
    return kept;
}

} // namespace

void ForEachCrossing(const TGeoPoint& a, const TGeoPoint& b, const TLayerSet& layers,
                     const std::function<void(const TerrainPoint&)>& visit)
{
    const TDoubleRect window = Ask(GeolibRects(), &IGeolibRects::RectOfPoints, a, b);
    for (const TObjectRec& triangle : ObjectScan(&window, layers, {ObjectKind::Triangle})) {
        // The window of a slanted line is wide; this drops the triangles in it whose extent the
        // line misses.
        if (!Ask(GeolibRects(), &IGeolibRects::SegmentMeetsRect, a, b, TDoubleRect(triangle.Extent)))
            continue;
        const auto corners = TriangleVertices(triangle);
        // The remainder closes the ring: corners 0-1, 1-2 and 2-0.
        for (std::size_t i = 0; i < corners.size(); ++i)
            if (const auto crossing = Crossing(a, b, corners[i], corners[(i + 1) % corners.size()]))
                visit(*crossing);
    }
}

std::vector<TGeoPointZ> SampleProfileLine(const TGeoPoint& a, const TGeoPoint& b)
{
    std::vector<TerrainPoint> samples;
    for (const TGeoPoint& end : {a, b})
        if (const auto hit = Morvat3::FindObjectAtPoint(end))
            samples.push_back({MakePoint3D(end, hit->z), PointDistance(a, end)});
    ForEachCrossing(a, b, Ask(*GetLayerTable(), &IMorvatLayerTable::GetSearchLayers),
                    [&](const TerrainPoint& crossing) { samples.push_back(crossing); });
    // The sort is stable and the ends were added first, so at equal distance an end comes before a
    // crossing and is the one kept.
    std::ranges::stable_sort(samples, {}, &TerrainPoint::distance);
    return CompactProfileSamples(samples);
}

} // namespace mv
