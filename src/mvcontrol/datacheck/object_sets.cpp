#include "mvcontrol/datacheck/object_sets.h"

#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/plane.h"

namespace mv {

namespace {

// To the host no layer means every layer. That is wanted only when there is nobody to ask which layer holds what;
// when the land-registry utilities know of no layer for a kind, the drawing has no object of that kind.
bool NamesNoLayer(const TLayerSet& layers)
{
    return layers.Empty() && RolvexUtils();
}

} // namespace

ObjectSet::ObjectSet(ObjectKind type, const TLayerSet& layers, PDoubleRect area)
{
    if (NamesNoLayer(layers) || (area && IsEmpty(*area)))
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

bool TVKAreaBaseVeriKontrol::FindIntersecting(Selection& found, const Judges& judges)
{
    return ShowingFailure(strings::kOverlapSearchFailed(), [&] { CollectIntersecting(found, judges); });
}

// Overlapping is mutual, so a pair is tested once: in the turn of its earlier member, or of the later one when
// only that is judged.
void TVKAreaBaseVeriKontrol::CollectIntersecting(Selection& found, const Judges& judges)
{
    const Place count = objects_.Count();
    std::vector<bool> judged(count);
    std::vector<bool> overlaps(count);
    DrawingObject object;
    for (Place place = 0; place < count; ++place) {
        objects_.Read(place, object);
        judged[place] = judges(object.Box());
        if (!judged[place])
            continue;
        for (const Place other : Candidates(object.Box())) {
            const bool settled = other < place ? judged[other] || overlaps[place]
                                               : other == place || (overlaps[place] && overlaps[other]);
            if (!settled && PolygonsOverlap(object.shape, Fetch(other).shape))
                overlaps[place] = overlaps[other] = true;
        }
        if (overlaps[place])
            found.Add(object.rec, object.handle);
    }
}

std::optional<Handle> TVKPointBaseVeriKontrol::FirstIn(const TDoubleRect& window)
{
    if (!indexed_) {
        tree_.Clear();
        tree_.Reserve(objects_.Count());
        for (const DrawingObject& point : *this)
            tree_.Add(MakePointZ(Plan(point.rec), 0, point.rec.Z), point.handle);
        indexed_ = true;
    }
    const std::vector<TKdNode> nodes = tree_.Search(window);
    return nodes.empty() ? std::nullopt : std::optional(nodes.front().Data);
}

} // namespace mv
