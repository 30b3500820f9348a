#pragma once

#include "host/drawing/object.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace mv::host {

// An empty set stands for every layer or type, and no area for the whole drawing.
struct Query {
    PDoubleRect area = nullptr;
    TLayerSet layers;
    ObjectTypes types;

    bool Wants(std::uint8_t layer, ObjectKind type) const
    {
        return (types.Empty() || types.Has(type)) && (layers.Has(layer) || layers.Empty());
    }
};

// A fixed set of boxes, halved again and again across its longer side.
class BoxTree {
public:
    struct Entry {
        TDoubleRect box;
        Handle handle;
    };

    explicit BoxTree(std::vector<Entry> entries);

    const std::vector<Entry>& Entries() const { return entries_; }
    void Find(const TDoubleRect& area, std::vector<Handle>& found) const;

private:
    struct Node;

    void Build(const Node& node);
    void Find(const Node& node, const TDoubleRect& area, std::vector<Handle>& found) const;

    std::vector<Entry> entries_;
    std::vector<TDoubleRect> boxes_; // the halves of node n are 2n and 2n + 1
};

// The objects of each layer and type are kept apart, so that a search never meets those it does not want.
// Trees are built when they are first searched.
class SpatialIndex {
public:
    // In the order of their handles.
    void Add(Handle handle, const Object& object);
    // Appends the handles in no particular order.
    void Find(const Query& query, const std::deque<Object>& objects, std::vector<Handle>& found);

private:
    struct Shelf {
        std::vector<Handle> handles;
        TDoubleRect extent = EmptyDoubleRect;
        bool allHaveExtent = true;
        std::size_t indexed = 0;    // the handles from here on are in no tree yet
        std::vector<BoxTree> trees; // each less than half the size of the one before

        void IndexNewcomers(const std::deque<Object>& objects);
        void Find(PDoubleRect area, const std::deque<Object>& objects, std::vector<Handle>& found);
    };

    std::map<std::pair<std::uint8_t, ObjectKind>, Shelf> shelves_;
};

} // namespace mv::host
