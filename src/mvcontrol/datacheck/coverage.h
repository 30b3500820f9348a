// How much of a polygon B lies in a polygon A, by one exact intersection.
#pragma once

#include "mvcontrol/lib/pline.h"

namespace mv {

// Both hold when so little is outside that the tolerance hides it.
// Neither holds for an overlap in two or more pieces.
struct Coverage {
    bool whole = false; // the overlap has B's area, within the tolerance
    bool part = false;  // the overlap is smaller than B, by however little
    double area = 0;    // B's, when there was an overlap in one piece to weigh against it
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
