// A ∩ B within a tolerance. A piece that is nowhere wider than the tolerance does not count; and when a piece is
// left and all that B has outside A is that thin, the result is B itself.
#pragma once

#include "companions/geolib/figure.h"

#include <optional>
#include <vector>

namespace mv::geolib {

struct Overlap {
    enum class Kind { Pieces, AllOfA, AllOfB };

    Kind kind = Kind::Pieces;
    std::vector<Shape> pieces;
};

Overlap Intersect(const Figure& a, const Figure& b, double tolerance);

// The two ways that Intersect takes. The first one knows the answer for neighbours, and for a figure within
// another, which is nearly all that a sound cadastre asks.
std::optional<Overlap> IntersectByCheapTests(const Figure& a, const Figure& b, double tolerance);
Overlap IntersectByOverlay(const Figure& a, const Figure& b, double tolerance);

} // namespace mv::geolib
