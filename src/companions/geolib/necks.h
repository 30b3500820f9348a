// Where the core of a ring could part: what is left after shrinking it by half the tolerance.
#pragma once

#include "companions/geolib/figure.h"

namespace mv::geolib {

// Whether the figure is one simple ring whose core, if it has one, is in one piece: told without an overlay,
// and also of rings with many short edges, as digitised curves have.
bool HasOnlyLocalNecks(const Figure& figure, double tolerance);

} // namespace mv::geolib
