// The boundary lines of parcels and blocks.
#include "mvcontrol/datacheck/checks/checks.h"

#include <algorithm>

namespace mv {

namespace {

// Once in a run, although a parcel is near several blocks and both checks ask.
TGeoPoint InteriorPointOf(CheckFrame& check, const DrawingObject& parcel)
{
    if (parcel.handle == kNoHandle)
        return PlineInteriorPoint(parcel.shape);
    std::unordered_map<Handle, TGeoPoint>& remembered = check.Memory().interiorPoints;
    if (const auto found = remembered.find(parcel.handle); found != remembered.end())
        return found->second;
    return remembered.emplace(parcel.handle, PlineInteriorPoint(parcel.shape)).first->second;
}

// A parcel belongs to the block that holds its interior point. One that cannot be judged is told of, under
// `context`, once: not again as lying in no block. It does not keep the others from being judged.
template <class Judge>
void ForEachParcelOf(CheckFrame& check, const DrawingObject& block, std::string_view context, Judge judge)
{
    for (const DrawingObject& parcel : check.ParcelsAround(block)) {
        const TGeoPoint interior = InteriorPointOf(check, parcel);
        bool inBlock = false;
        const bool judged = check.Attempt(context, [&] {
            inBlock = PlineContainsPoint(interior, block.shape);
            if (inBlock)
                judge(parcel);
        });
        if (inBlock || !judged)
            check.PlaceInBlock(parcel);
    }
}

auto OnBoundaryOf(const DrawingObject& polygon)
{
    return [&polygon](const Segment& edge) { return polygon.shape.HasOnBoundary(edge); };
}

bool SharesEveryEdge(const DrawingObject& parcel, const DrawingObject& block, auto&& neighbours)
{
    std::vector<Segment> unshared;
    std::ranges::remove_copy_if(parcel.shape.Segments(), std::back_inserter(unshared), OnBoundaryOf(block));
    for (const DrawingObject& neighbour : neighbours) {
        if (unshared.empty())
            break;
        if (neighbour.handle != parcel.handle)
            std::erase_if(unshared, OnBoundaryOf(neighbour));
    }
    return unshared.empty();
}

} // namespace

// Every edge of a parcel lies on the outline of its block or of another parcel, wherever that one lies.
void CheckSharedEdges(CheckFrame& check)
{
    for (const DrawingObject& block : check.Blocks()) {
        PolygonSet neighbours = check.ParcelsNear(block);
        ForEachParcelOf(check, block, "ParselKenariEnaz2AlandaKontrol", [&](const DrawingObject& parcel) {
            if (!SharesEveryEdge(parcel, block, neighbours.Near(check.Reach(parcel))))
                check.Report(parcel, strings::kEdgeNotShared(parcel.Name()));
        });
    }
}

// A parcel needs at least one edge on the outline of its block, where the road is.
void CheckRoadFrontage(CheckFrame& check)
{
    for (const DrawingObject& block : check.Blocks())
        ForEachParcelOf(check, block, "YolaCephesiOlmayanParselKontrol", [&](const DrawingObject& parcel) {
            if (std::ranges::none_of(parcel.shape.Segments(), OnBoundaryOf(block)))
                check.Report(parcel, parcel.Name());
        });
}

// A block is in one piece. The library parts a ring where a road strip has narrowed it below the tolerance, or
// where it runs along a corridor and back or touches itself; two rings stay two.
void CheckBlockSplit(CheckFrame& check)
{
    for (const DrawingObject& block : check.Blocks())
        if (block.shape.PartCount() != 1)
            check.Report(block, strings::kBlockSplit(block.Name()));
}

} // namespace mv
