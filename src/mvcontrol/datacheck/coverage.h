// How much of a polygon B lies in a polygon A, by one exact intersection.
#pragma once

#include "mvcontrol/lib/pline.h"

namespace mv {

// At most one holds; neither, when A and B have no piece wider than the tolerance in common. The number of
// pieces plays no part.
struct Coverage {
    bool whole = false; // the pieces together have B's area, within the tolerance
    bool part = false;  // some piece lies in A, and B is not whole in it
    double area = 0;    // B's, when there was an overlap to weigh against it
};

Coverage CoverageOf(const Pline& a, const Pline& b);

inline bool PolygonCoversPolygon(const Pline& a, const Pline& b)
{
    return CoverageOf(a, b).whole;
}

inline bool PolygonCoversPart(const Pline& a, const Pline& b)
{
    return CoverageOf(a, b).part;
}

// They have some area in common, in any number of pieces.
bool PolygonsOverlap(const Pline& a, const Pline& b);

} // namespace mv
