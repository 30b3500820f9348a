// The corners of parcels and blocks, and the points that mark them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/lib/names.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace mv {

namespace {

bool HasCornerAt(const CheckFrame& check, const DrawingObject& parcel, const TGeoPoint& place)
{
    return std::ranges::any_of(parcel.shape.Vertices(),
                               [&](const TGeoPoint3D& corner) { return check.SamePlace(Plan(corner), place); });
}

// Remembers the corners seen, so that each is judged once, although a ring repeats its first vertex at its end.
class CornersSeen {
public:
    bool IsFirstSight(const TGeoPoint3D& corner) { return seen_.insert({corner.X, corner.Y, corner.Z}).second; }

private:
    std::set<std::tuple<double, double, double>> seen_;
};

std::optional<Culprit> PointOn(const CheckFrame& check, const TGeoPoint3D& corner)
{
    const TDoubleRect window = check.Reach(corner);
    PointSet points = check.PointsIn(window);
    const std::optional<PointSet::Place> point = points.FirstIn(window);
    if (!point)
        return std::nullopt;
    const auto [rec, handle] = points.At(*point);
    return Culprit(handle, rec.Name);
}

struct NamedPoint {
    std::string folded; // the name, by which names are compared
    Culprit point;
};

// Sorted by the very folding that names are compared by, so that equal names are neighbours.
std::vector<NamedPoint> ByName(const PointSet& points)
{
    std::vector<NamedPoint> sorted;
    for (const DrawingObject& point : points)
        sorted.push_back({NameKey(point.Name()), point});
    std::ranges::stable_sort(sorted, {}, &NamedPoint::folded);
    return sorted;
}

} // namespace

// Every corner of a parcel carries a point, wherever the point lies.
void CheckCornersHavePoints(CheckFrame& check)
{
    for (const DrawingObject& parcel : check.Parcels()) {
        PointSet points = check.PointsNear(parcel);
        const auto hasPoint = [&](const TGeoPoint3D& at) { return points.FirstIn(check.Reach(at)).has_value(); };
        if (!std::ranges::all_of(parcel.shape.Vertices(), hasPoint))
            check.Report(parcel, parcel.Name());
    }
}

// Every point sits on a corner of some parcel, wherever the parcel lies.
void CheckPointsOnCorners(CheckFrame& check)
{
    for (const DrawingObject& point : check.Points())
        if (std::ranges::none_of(check.ParcelsNear(point), [&](const DrawingObject& parcel) {
                return HasCornerAt(check, parcel, Plan(point.rec));
            }))
            check.Report(point, point.Name());
}

// A corner of a parcel that lies on the outline of a block is a corner of the block too. The error leads to the
// point on that corner; without one it leads to the parcel, which is worth doing only once.
void CheckBlockLineVertices(CheckFrame& check)
{
    for (const DrawingObject& block : check.Blocks())
        for (const DrawingObject& parcel : check.ParcelsAround(block)) {
            CornersSeen seen;
            for (const TGeoPoint3D& corner : parcel.shape.Vertices()) {
                if (!block.shape.HasOnBoundary(Plan(corner)) || block.shape.HasVertex(Plan(corner)) ||
                    !seen.IsFirstSight(corner))
                    continue;
                const std::optional<Culprit> point = PointOn(check, corner);
                check.Report(point.value_or(parcel), strings::kCornerNotInBlock(parcel.Name()));
                if (!point)
                    break;
            }
        }
}

// No two points in the box of a block have the same name.
void CheckDuplicateCornerNames(CheckFrame& check)
{
    for (const DrawingObject& block : check.Blocks()) {
        const std::vector<NamedPoint> points = ByName(check.PointsIn(block.Box()));
        for (std::size_t next = 1; next < points.size(); ++next)
            if (const auto& [folded, point] = points[next - 1]; folded == points[next].folded)
                check.Report(point, strings::kDuplicateCornerName(point.name));
    }
}

} // namespace mv
