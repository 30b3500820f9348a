// The objects that a check works on, as the drawing held them when they were loaded.
#pragma once

#include "mvcontrol/frame/selection.h"
#include "mvcontrol/lib/kd_tree.h"
#include "mvcontrol/lib/r_tree.h"

#include <optional>
#include <ranges>
#include <vector>

namespace mv {

// A range of the objects of some layers in a rectangle. The host's selection set is their only store.
class ObjectSet {
public:
    ObjectSet(const ObjectSet&) = delete;
    ObjectSet& operator=(const ObjectSet&) = delete;

    Selection::Iterator begin() const { return objects_.begin(); }
    std::default_sentinel_t end() const { return {}; }

    void SortByName() { objects_.SortByName(); }

protected:
    // Of the polylines, only the closed ones are taken.
    ObjectSet(ObjectKind type, const TLayerSet& layers, PDoubleRect area);
    ~ObjectSet() = default;

    const Selection& Objects() const { return objects_; }

private:
    Selection objects_;
};

// Closed polylines: parcels, blocks, buildings, easements. Most sets are only walked, so the tree of their boxes
// waits for the first search.
class TVKAreaBaseVeriKontrol : public ObjectSet {
public:
    TVKAreaBaseVeriKontrol(const TLayerSet& layers, PDoubleRect area)
        : ObjectSet(ObjectKind::Polyline, layers, area)
    {}

    // Those whose boxes meet the window. Good until the next search; each object, until the next one is read.
    auto Near(const TDoubleRect& window)
    {
        return Candidates(window) |
               std::views::transform([this](Handle handle) -> const DrawingObject& { return Fetch(handle); });
    }

    // Adds to `found` every object that overlaps another, once each and in the set's order.
    // A failure is shown and gives false; what was found until then stays.
    bool FindIntersecting(Selection& found);

private:
    const std::vector<Handle>& Candidates(const TDoubleRect& window);
    const DrawingObject& Fetch(Handle handle);
    void CollectIntersecting(Selection& found);

    std::optional<TMVrTree> tree_;
    std::vector<Handle> candidates_;
    std::optional<DrawingObject> fetched_;
};

// Points, likewise with a tree that waits for the first search.
class TVKPointBaseVeriKontrol : public ObjectSet {
public:
    TVKPointBaseVeriKontrol(const TLayerSet& layers, PDoubleRect area) : ObjectSet(ObjectKind::Point, layers, area)
    {}

    // The sides of the window count as within it.
    std::optional<Handle> FirstIn(const TDoubleRect& window);

private:
    std::optional<TPointKdTree> tree_;
};

using PolygonSet = TVKAreaBaseVeriKontrol;
using PointSet = TVKPointBaseVeriKontrol;

} // namespace mv
