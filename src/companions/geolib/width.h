#pragma once

#include "sdk/shape.h"

namespace mv::geolib {

// Whether something is left of a valid polygon after shrinking it by half the width. GEOS could shrink it, but
// its buffer now and then loses all of a polygon with a few short edges, which would hide an overlap.
bool IsWiderThan(const Shape& polygon, double width);

} // namespace mv::geolib
