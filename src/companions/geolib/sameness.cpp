/*
 * Decides whether two shapes trace the same paths in plan within a tolerance. HaveSameVertices
 * pairs each path of one shape with an unused path of the other, and IsSamePath tries a pair
 * forwards, backwards and, when both are closed, from every start. The comparing itself is left to
 * Follows.
 */
#include "companions/geolib/sameness.h"

#include "companions/geolib/plane.h"

#include <numeric>

namespace mv::geolib {
namespace {

using Path = std::span<const TGeoPoint3D>;

bool IsClosed(Path path, double tolerance)
{
    return path.size() > 1 && SamePlace(Plan(path.front()), Plan(path.back()), tolerance);
}

// Walks `b` from `start` in steps of `step`, wrapping around.
bool Follows(Path a, Path b, std::size_t start, std::size_t step, double tolerance)
{
    for (std::size_t i = 0, j = start; i < a.size(); ++i, j = (j + step) % b.size())
        if (!SamePlace(Plan(a[i]), Plan(b[j]), tolerance))
            return false;
    return true;
}

bool IsSameRing(Path a, Path b, double tolerance)
{
    // A step of size - 1 is one step back modulo the size: in a ring of 4, starting from 1, it
    // visits 1, 0, 3, 2.
    for (std::size_t start = 0; start < b.size(); ++start)
        if (Follows(a, b, start, 1, tolerance) || Follows(a, b, start, b.size() - 1, tolerance))
            return true;
    return false;
}

bool IsSamePath(Path a, Path b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    const std::size_t last = b.size() - 1;
    if (Follows(a, b, 0, 1, tolerance) || Follows(a, b, last, last, tolerance))
        return true;
    // A closed path repeats its first vertex at the end. That copy would upset the wrapping, so
    // the rings are compared without it.
    return IsClosed(a, tolerance) && IsClosed(b, tolerance) && IsSameRing(a.first(last), b.first(last), tolerance);
}

} // namespace

bool HaveSameVertices(const Shape& a, const Shape& b, double tolerance)
{
    if (a.vertices.size() != b.vertices.size() || a.PathCount() != b.PathCount())
        return false;
    std::vector<std::size_t> unmatched(b.PathCount());
    std::iota(unmatched.begin(), unmatched.end(), 0);
    for (std::size_t path = 0; path < a.PathCount(); ++path) {
        const auto twin = std::ranges::find_if(unmatched, [&](std::size_t other) {
            return a.IsHole(path) == b.IsHole(other) && IsSamePath(a.Path(path), b.Path(other), tolerance);
        });
        if (twin == unmatched.end())
            return false;
        // Each path of b serves as twin only once, so a path that occurs twice in a has to occur
        // twice in b.
        unmatched.erase(twin);
    }
    return true;
}

} // namespace mv::geolib
