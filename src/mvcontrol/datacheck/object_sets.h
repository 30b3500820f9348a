// The objects that a check works on, as the drawing held them when they were loaded.
#pragma once

#include "mvcontrol/frame/selection.h"
#include "mvcontrol/lib/kd_tree.h"
#include "mvcontrol/lib/r_tree.h"

#include <functional>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace mv {

// A range of the objects of some layers in a rectangle. The host's selection set is their only store.
class ObjectSet {
public:
    // An index into the selection set. Trees hold these, which spares looking each handle up.
    using Place = std::int32_t;

    ObjectSet(const ObjectSet&) = delete;
    ObjectSet& operator=(const ObjectSet&) = delete;

    Selection::Iterator begin() const { return objects_.begin(); }
    std::default_sentinel_t end() const { return {}; }

    // The box of all the objects; empty when there are none.
    const TDoubleRect& Extent() const { return extent_; }

protected:
    // Of the polylines, only the closed ones are taken.
    ObjectSet(ObjectKind type, const TLayerSet& layers, PDoubleRect area);
    ~ObjectSet() = default;

    Selection objects_;
    TDoubleRect extent_ = EmptyDoubleRect;
    bool indexed_ = false; // most sets are only walked, so their tree waits for the first search
};

// Closed polylines: parcels, blocks, buildings, easements.
class TVKAreaBaseVeriKontrol : public ObjectSet {
public:
    TVKAreaBaseVeriKontrol(const TLayerSet& layers, PDoubleRect area)
        : ObjectSet(ObjectKind::Polyline, layers, area)
    {}

    void SortByName();

    // Those whose boxes meet the window. Good until the next search; each object, until the next one is read.
    auto Near(const TDoubleRect& window)
    {
        return Candidates(window) |
               std::views::transform([this](Place place) -> const DrawingObject& { return Fetch(place); });
    }

    // Adds to `found` every object that overlaps another, once each and in the set's order, of those whose boxes
    // are judged. What was found stays when a failure is thrown.
    using Judges = std::function<bool(const TDoubleRect& box)>;
    void FindIntersecting(std::vector<Place>& found, const Judges& judges);

    // Good until the next object is read.
    const DrawingObject& At(Place place) { return Fetch(place); }

private:
    void Index();
    const std::vector<Place>& Candidates(const TDoubleRect& window);
    const DrawingObject& Fetch(Place place);

    TMVrTree tree_;
    std::vector<Place> candidates_;
    std::optional<DrawingObject> fetched_;
};

class TVKPointBaseVeriKontrol : public ObjectSet {
public:
    TVKPointBaseVeriKontrol(const TLayerSet& layers, PDoubleRect area) : ObjectSet(ObjectKind::Point, layers, area)
    {}

    // The sides of the window count as within it.
    std::optional<Place> FirstIn(const TDoubleRect& window);
    // The record and the handle.
    std::pair<TObjectRec, Handle> At(Place place) const;

private:
    TPointKdTree tree_;
};

using PolygonSet = TVKAreaBaseVeriKontrol;
using PointSet = TVKPointBaseVeriKontrol;

} // namespace mv
