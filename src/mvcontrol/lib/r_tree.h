// Guttman's R-tree with the linear split, over the rectangles of drawing objects.
#pragma once

#include "sdk/records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace mv {

struct TMVrEntry {
    TDoubleRect Rect = EmptyDoubleRect;
    std::int32_t Child = -1; // the number of a node, or in a leaf the caller's handle
};

struct TMVrNode {
    static constexpr std::size_t kMaxEntries = 6;
    static constexpr std::size_t kMinEntries = 3;

    bool IsInner = false;
    std::uint32_t Count = 0;
    std::array<TMVrEntry, kMaxEntries> Entries;

    std::span<const TMVrEntry> Used() const { return {Entries.data(), Count}; }
    void Append(const TMVrEntry& entry) { Entries[Count++] = entry; }
    TDoubleRect Bounds() const;
};

class TMVrTree {
public:
    using Filter = std::function<bool(Handle data, const TDoubleRect& window)>;

    virtual ~TMVrTree() = default;

    // The same handle may be inserted more than once.
    void Insert(Handle data, TDoubleRect rect);
    // Makes room for that many rectangles.
    void Reserve(std::size_t count) { nodes_.reserve(count / (TMVrNode::kMinEntries - 1) + 1); }
    // Keeps the memory, for a tree is filled again and again.
    void Clear();

    // Appends, depth first, the handles whose rectangles meet the window and which the list does not hold yet.
    void Search(std::vector<Handle>& list, const TDoubleRect& window) const { Search(list, GetRoot(), window); }
    void Search(std::vector<Handle>& list, const TMVrNode& start, const TDoubleRect& window) const;
    // A search leaves out what the filter refuses.
    void SetOnFilter(Filter filter) { onFilter_ = std::move(filter); }

    // Nodes are good until the tree changes.
    const TMVrNode& GetRoot() const;
    const TMVrNode& ChildOf(const TMVrEntry& innerEntry) const { return nodes_[innerEntry.Child]; }

protected:
    virtual void PrepareRect(Handle, TDoubleRect&) {}

private:
    class Hits;

    // Both give the entry of the node that had to be split off, if there is one.
    std::optional<TMVrEntry> InsertBelow(std::int32_t node, const TMVrEntry& entry);
    std::optional<TMVrEntry> AddTo(std::int32_t node, const TMVrEntry& entry);
    TMVrEntry Store(const TMVrNode& node);
    void Collect(Hits& hits, const TMVrNode& node, const TDoubleRect& window) const;

    std::vector<TMVrNode> nodes_;
    std::int32_t root_ = 0;
    Filter onFilter_;
};

} // namespace mv
