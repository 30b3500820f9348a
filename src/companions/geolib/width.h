// How much room there is in a valid polygon. GEOS could tell by shrinking it, but its buffer now and then loses
// all of a polygon with a few short edges, which would hide an overlap.
#pragma once

#include "sdk/shape.h"

#include <optional>

namespace mv::geolib {

// Whether something is left after shrinking by half the width.
bool IsWiderThan(const Shape& polygon, double width);

// Never in a spike or a hairline tail. Nothing when the polygon is no wider than rounding.
std::optional<TGeoPoint> PointWellInside(const Shape& polygon);

} // namespace mv::geolib
