// An unbalanced k-d tree of points. It splits on X at the root and then in turn; equal coordinates go right.
#pragma once

#include "sdk/records.h"

#include <cstdint>
#include <vector>

namespace mv {

struct TKdNode {
    TGeoPointZ Point;
    Handle Data;
};

class TBaseKdTree {
public:
    virtual ~TBaseKdTree() = default;

    void Reserve(std::size_t count) { branches_.reserve(count); }
    // Keeps the memory, for a tree is filled again and again.
    void Clear() { branches_.clear(); }

protected:
    using Index = std::int32_t;
    static constexpr Index kRoot = 0;
    static constexpr Index kNone = -1;

    struct Branch {
        TKdNode node;
        TDoubleRect cell; // where a point must lie to come here, the upper sides left out
        Index parent;
        bool splitsOnX;
        Index left = kNone;
        Index right = kNone;
    };

    std::vector<Branch> branches_;
};

class TPointKdTree : public TBaseKdTree {
public:
    void Add(const TGeoPointZ& point, Handle data);

    // The nodes within the window, its sides included: each before its left subtree, and that before its right.
    std::vector<TKdNode> Search(const TGeoPoint& minPt, const TGeoPoint& maxPt) const;
    std::vector<TKdNode> Search(const TDoubleRect& window) const;

protected:
    virtual void SearchNode(std::vector<TKdNode>& list, Index start, const TDoubleRect& window) const;

private:
    Index NearestCellOf(const TGeoPointZ& point) const;
    Branch NewChild(Index parent, bool isLeft, const TKdNode& node) const;
};

} // namespace mv
