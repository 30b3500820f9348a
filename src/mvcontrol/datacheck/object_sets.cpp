/*
 * Loads the objects of some layers into a selection once, then answers window searches through a
 * tree that is built at the first search. The trees hold places in the selection, so sorting the
 * polygons makes their tree stale. Polygon searches share one candidate list and one fetched
 * object, which the next search or read overwrites.
 */
#include "mvcontrol/datacheck/object_sets.h"

#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/plane.h"

namespace mv {

// To the host no layer would mean every layer.
ObjectSet::ObjectSet(ObjectKind type, const TLayerSet& layers, PDoubleRect area)
{
    if (layers.Empty() || (area && IsEmpty(*area)))
        return;
    ObjectScan scan(area, layers, {type});
    for (const TObjectRec& rec : scan)
        if (type != ObjectKind::Polyline || IsClosedPolyline(rec)) {
            objects_.Add(rec, scan.CurrentHandle());
            extent_ = United(extent_, rec.Extent);
        }
}

void TVKAreaBaseVeriKontrol::SortByName()
{
    // Sorting gives the objects new places, so the next search has to build the tree again.
    indexed_ = false;
    objects_.SortByName();
}

void TVKAreaBaseVeriKontrol::Index()
{
    if (indexed_)
        return;
    tree_.Clear();
    tree_.Reserve(objects_.Count());
    for (const Place place : std::views::iota(0, objects_.Count()))
        tree_.Insert(place, objects_.Record(place).Extent);
    indexed_ = true;
}

auto TVKAreaBaseVeriKontrol::Candidates(const TDoubleRect& window) -> const std::vector<Place>&
{
    Index();
    candidates_.clear();
    tree_.Search(candidates_, window);
    return candidates_;
}

const DrawingObject& TVKAreaBaseVeriKontrol::Fetch(Place place)
{
    if (!fetched_)
        fetched_.emplace();
    objects_.Read(place, *fetched_);
    return *fetched_;
}

// Overlapping is mutual, so a pair is tested once: in the turn of its earlier member, or of the later one when
// only that is judged.
void TVKAreaBaseVeriKontrol::FindIntersecting(std::vector<Place>& found, const Judges& judges)
{
    const Place count = objects_.Count();
    std::vector<bool> judged(count);
    std::vector<bool> overlaps(count);
    // A copy apart from the shared fetched object, which Fetch overwrites for each candidate in
    // the loop below.
    DrawingObject object;
    for (Place place = 0; place < count; ++place) {
        objects_.Read(place, object);
        judged[place] = judges(object.Box());
        if (!judged[place])
            continue;
        for (const Place other : Candidates(object.Box())) {
            // Say 2 and 5 overlap. If 2 is judged, the pair is tested in its turn and skipped in
            // that of 5. If only 5 is judged, it is tested in the turn of 5, unless 5 is already
            // known to overlap. A later object is tested until its own flag is set too, since its
            // turn will skip this one.
            const bool settled = other < place ? judged[other] || overlaps[place]
                                               : other == place || (overlaps[place] && overlaps[other]);
            if (!settled && PolygonsOverlap(object.shape, Fetch(other).shape))
                overlaps[place] = overlaps[other] = true;
        }
        if (overlaps[place])
            found.push_back(place);
    }
}

auto TVKPointBaseVeriKontrol::FirstIn(const TDoubleRect& window) -> std::optional<Place>
{
    if (!indexed_) {
        tree_.Clear();
        tree_.Reserve(objects_.Count());
        for (const Place place : std::views::iota(0, objects_.Count()))
            if (const auto [rec, handle] = At(place); handle != kNoHandle)
                tree_.Add(MakePointZ(Plan(rec), 0, rec.Z), place);
        indexed_ = true;
    }
    const std::vector<TKdNode> nodes = tree_.Search(window);
    if (nodes.empty())
        return std::nullopt;
    // Distances are not compared: this is whichever hit the tree lists first.
    return nodes.front().Data;
}

auto TVKPointBaseVeriKontrol::At(Place place) const -> std::pair<TObjectRec, Handle>
{
    std::pair<TObjectRec, Handle> point{};
    Check(objects_->Item(place, point.first, nullptr, point.second));
    return point;
}

} // namespace mv
