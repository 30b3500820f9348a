#pragma once

#include "sdk/shape.h"

namespace mv::geolib {

// Whether both have the same vertices in plan: the paths in any order, each in either direction, and a closed one
// from any start.
bool HaveSameVertices(const Shape& a, const Shape& b, double tolerance);

} // namespace mv::geolib
