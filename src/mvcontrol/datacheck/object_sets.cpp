#include "mvcontrol/datacheck/object_sets.h"

#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/plane.h"

#include <unordered_set>

namespace mv {

namespace {

// To the host no layer means every layer. That is wanted only when there is nobody to ask which layer holds what;
// when the land-registry utilities know of no layer for a kind, the drawing has no object of that kind.
bool NamesNoLayer(const TLayerSet& layers)
{
    return layers.Empty() && RolvexUtils();
}

TMVrTree TreeOfBoxes(const ObjectSet& objects)
{
    TMVrTree tree;
    for (const DrawingObject& object : objects)
        tree.Insert(object.handle, object.Box());
    return tree;
}

TPointKdTree TreeOfPositions(const ObjectSet& points)
{
    TPointKdTree tree;
    for (const DrawingObject& point : points)
        tree.Add(MakePointZ(Plan(point.rec), 0, point.rec.Z), point.handle);
    return tree;
}

} // namespace

ObjectSet::ObjectSet(ObjectKind type, const TLayerSet& layers, PDoubleRect area)
{
    if (NamesNoLayer(layers) || (area && IsEmpty(*area)))
        return;
    ObjectScan scan(area, layers, {type});
    for (const TObjectRec& rec : scan)
        if (type != ObjectKind::Polyline || IsClosedPolyline(rec))
            objects_.Add(rec, scan.CurrentHandle());
}

const std::vector<Handle>& TVKAreaBaseVeriKontrol::Candidates(const TDoubleRect& window)
{
    if (!tree_)
        tree_ = TreeOfBoxes(*this);
    candidates_.clear();
    tree_->Search(candidates_, window);
    return candidates_;
}

const DrawingObject& TVKAreaBaseVeriKontrol::Fetch(Handle handle)
{
    if (!fetched_)
        fetched_.emplace();
    Objects().Read(Objects().IndexOf(handle).value(), *fetched_);
    return *fetched_;
}

bool TVKAreaBaseVeriKontrol::FindIntersecting(Selection& found)
{
    return ShowingFailure(strings::kOverlapSearchFailed(), [&] { CollectIntersecting(found); });
}

// Overlapping is mutual, so each pair is tested once, in the turn of its earlier member.
void TVKAreaBaseVeriKontrol::CollectIntersecting(Selection& found)
{
    std::unordered_set<Handle> overlapping;
    for (const DrawingObject& object : *this) {
        const auto place = Objects().IndexOf(object.handle);
        for (const Handle other : Candidates(object.Box())) {
            const bool settled = overlapping.contains(object.handle) && overlapping.contains(other);
            if (!settled && Objects().IndexOf(other) > place && PolygonsOverlap(object.shape, Fetch(other).shape))
                overlapping.insert({object.handle, other});
        }
        if (overlapping.contains(object.handle))
            found.Add(object.rec, object.handle);
    }
}

std::optional<Handle> TVKPointBaseVeriKontrol::FirstIn(const TDoubleRect& window)
{
    if (!tree_)
        tree_ = TreeOfPositions(*this);
    const std::vector<TKdNode> nodes = tree_->Search(window);
    return nodes.empty() ? std::nullopt : std::optional(nodes.front().Data);
}

} // namespace mv
