/*
 * Finds the handles of objects whose extents meet an area. Add files an object on the shelf of its
 * layer and type; a search visits the wanted shelves and takes a whole shelf where it can, else
 * asks its box trees and scans the newcomers that no tree holds yet. Searching may build trees, so
 * Find changes the index. Shelves and trees keep copies of extents, which a later change to an
 * object does not reach.
 */
#include "host/drawing/spatial_index.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <span>

namespace mv::host {

namespace {

constexpr std::size_t kLeafSize = 8;
// Fewer new objects than this are looked at one by one.
constexpr std::size_t kWorthATree = 16;

bool Covers(const TDoubleRect& outer, const TDoubleRect& inner)
{
    return United(outer, inner) == outer;
}

} // namespace

// Nodes are worked out, not stored: number is the slot in boxes_, first and count the run in
// entries_. The halves of 13 entries are {2, 0, 6} and {3, 6, 7}.
struct BoxTree::Node {
    std::size_t number, first, count;

    bool IsLeaf() const { return count <= kLeafSize; }
    Node Lower() const { return {2 * number, first, count / 2}; }
    Node Upper() const { return {2 * number + 1, first + count / 2, count - count / 2}; }
};

// Room for every node number: 100 entries give bit_ceil(13) = 16 and so 32 slots, and halving them
// ends in leaves of 6 or 7 numbered 16 to 31.
BoxTree::BoxTree(std::vector<Entry> entries)
    : entries_(std::move(entries)), boxes_(2 * std::bit_ceil(entries_.size() / kLeafSize + 1))
{
    Build({1, 0, entries_.size()});
}

void BoxTree::Build(const Node& node)
{
    const auto entries = std::span(entries_).subspan(node.first, node.count);
    TDoubleRect all = EmptyDoubleRect;
    for (const Entry& entry : entries)
        all = United(all, entry.box);
    boxes_[node.number] = all;
    if (node.IsLeaf())
        return;

    const bool byX = all.MaxX - all.MinX > all.MaxY - all.MinY;
    // Puts the lower centres before the middle, where Lower and Upper split, so it has to come
    // before the halves are built. The sum of both sides is twice the centre and orders just as
    // well.
    std::ranges::nth_element(entries, entries.begin() + std::ssize(entries) / 2, {}, [byX](const Entry& entry) {
        return byX ? entry.box.MinX + entry.box.MaxX : entry.box.MinY + entry.box.MaxY;
    });
    Build(node.Lower());
    Build(node.Upper());
}

void BoxTree::Find(const TDoubleRect& area, std::vector<Handle>& found) const
{
    Find({1, 0, entries_.size()}, area, found);
}

void BoxTree::Find(const Node& node, const TDoubleRect& area, std::vector<Handle>& found) const
{
    if (!Meet(boxes_[node.number], area))
        return;
    if (!node.IsLeaf()) {
        Find(node.Lower(), area, found);
        Find(node.Upper(), area, found);
        return;
    }
    for (const Entry& entry : std::span(entries_).subspan(node.first, node.count))
        if (Meet(entry.box, area))
            found.push_back(entry.handle);
}

void SpatialIndex::Add(Handle handle, const Object& object)
{
    Shelf& shelf = shelves_[{object.layer, object.type}];
    shelf.handles.push_back(handle);
    shelf.extent = United(shelf.extent, object.extent);
    // One object without an extent clears this for good, and an area that covers the shelf no
    // longer takes it whole.
    shelf.allHaveExtent &= !IsEmpty(object.extent);
}

void SpatialIndex::Find(const Query& query, const std::deque<Object>& objects, std::vector<Handle>& found)
{
    for (auto& [key, shelf] : shelves_)
        if (query.Wants(key.first, key.second))
            shelf.Find(query.area, objects, found);
}

// Trees of like size are merged, so that an object is built into a tree only a logarithmic number of times.
void SpatialIndex::Shelf::IndexNewcomers(const std::deque<Object>& objects)
{
    std::vector<BoxTree::Entry> entries;
    entries.reserve(handles.size() - indexed);
    for (const Handle handle : handles | std::views::drop(indexed))
        entries.push_back({objects[handle].extent, handle});
    // 20 newcomers absorb a tree of 40, and these 60 then absorb one of 100, but not one of 121.
    for (; !trees.empty() && trees.back().Entries().size() <= 2 * entries.size(); trees.pop_back())
        entries.insert(entries.end(), trees.back().Entries().begin(), trees.back().Entries().end());
    trees.emplace_back(std::move(entries));
    indexed = handles.size();
}

void SpatialIndex::Shelf::Find(PDoubleRect area, const std::deque<Object>& objects, std::vector<Handle>& found)
{
    if (area && !Meet(*area, extent))
        return;
    // Without an area, objects that have no extent are found too.
    if (!area || (allHaveExtent && Covers(*area, extent))) {
        found.insert(found.end(), handles.begin(), handles.end());
        return;
    }
    if (handles.size() - indexed >= kWorthATree)
        IndexNewcomers(objects);
    for (const BoxTree& tree : trees)
        tree.Find(*area, found);
    for (const Handle handle : handles | std::views::drop(indexed))
        if (Meet(objects[handle].extent, *area))
            found.push_back(handle);
}

} // namespace mv::host
