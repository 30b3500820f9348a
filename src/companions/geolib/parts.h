// What the library calls the parts of a polygon: the pieces that its area falls into, within the tolerance.
#pragma once

#include "companions/geolib/figure.h"

#include <cstddef>

namespace mv::geolib {

// Each outer ring, with its holes, makes as many parts as there are pieces wider than the tolerance left of it
// once every neck and corridor narrower than the tolerance is let go; a piece is wider than the tolerance as an
// intersection's piece is. A ring with no such piece is still one part, so that rings never merge.
std::size_t CountParts(const Figure& figure, double tolerance);

} // namespace mv::geolib
