// The terrain under a straight line, as the triangles of the current drawing give it.
#pragma once

#include "sdk/records.h"

#include <functional>
#include <vector>

namespace mv {

struct TerrainPoint {
    TGeoPoint3D point;
    double distance; // in plan, from the start of the line
};

// Visits each place where a-b crosses an edge of a triangle on these layers, in no useful order. A shared edge or
// corner comes once for every edge that is met there.
void ForEachCrossing(const TGeoPoint& a, const TGeoPoint& b, const TLayerSet& layers,
                     const std::function<void(const TerrainPoint&)>& visit);

// The crossings and the ends that have terrain, from a to b, each place once. Heights have single precision.
std::vector<TGeoPointZ> SampleProfileLine(const TGeoPoint& a, const TGeoPoint& b);

} // namespace mv
