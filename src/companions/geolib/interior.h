// What lies inside a figure. One sound ring, the common case, is answered here; GEOS answers for the rest.
#pragma once

#include "companions/geolib/figure.h"

#include <optional>

namespace mv::geolib {

// An invalid ring has the area of its repair.
double Area(const Figure& figure);

// A vertex when the figure has no area, and nothing when it is empty.
std::optional<TGeoPoint> InteriorPoint(const Figure& figure);

// A figure's core is what is left after shrinking it by half the tolerance. Whether the figure is one ring with no
// neck at which its core could part, told without an overlay.
bool HasPlainlyWholeCore(const Figure& figure, double tolerance);

// When the core is plainly in one piece, a point of it that lies more than the whole tolerance inside the figure.
std::optional<TGeoPoint> PointOfWholeCore(const Figure& figure, double tolerance);

} // namespace mv::geolib
