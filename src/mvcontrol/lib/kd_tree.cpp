#include "mvcontrol/lib/kd_tree.h"

#include <limits>
#include <utility>

namespace mv {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr TDoubleRect kWholePlane{-kInfinity, -kInfinity, kInfinity, kInfinity};

bool IsInCell(const TGeoPointZ& point, const TDoubleRect& cell)
{
    return point.X >= cell.MinX && point.X < cell.MaxX && point.Y >= cell.MinY && point.Y < cell.MaxY;
}

} // namespace

void TPointKdTree::Add(const TGeoPointZ& point, Handle data)
{
    if (branches_.empty())
        return branches_.push_back({{point, data}, kWholePlane, kNone, true});

    Index parent = kNone;
    bool isLeft = false;
    for (Index at = NearestCellOf(point); at != kNone; at = isLeft ? branches_[at].left : branches_[at].right) {
        const TGeoPointZ& split = branches_[at].node.Point;
        isLeft = branches_[at].splitsOnX ? point.X < split.X : point.Y < split.Y;
        parent = at;
    }
    branches_.push_back(NewChild(parent, isLeft, {point, data}));
    (isLeft ? branches_[parent].left : branches_[parent].right) = static_cast<Index>(branches_.size() - 1);
}

// Sorted or equal points make the tree one long chain. Setting out from the latest point, in place of the root,
// leads to the same leaf without walking all of it every time.
TPointKdTree::Index TPointKdTree::NearestCellOf(const TGeoPointZ& point) const
{
    auto at = static_cast<Index>(branches_.size() - 1);
    while (at != kRoot && !IsInCell(point, branches_[at].cell))
        at = branches_[at].parent;
    return at;
}

TPointKdTree::Branch TPointKdTree::NewChild(Index parent, bool isLeft, const TKdNode& node) const
{
    const Branch& above = branches_[parent];
    Branch child{node, above.cell, parent, !above.splitsOnX};
    const double split = above.splitsOnX ? above.node.Point.X : above.node.Point.Y;
    if (isLeft)
        (above.splitsOnX ? child.cell.MaxX : child.cell.MaxY) = split;
    else
        (above.splitsOnX ? child.cell.MinX : child.cell.MinY) = split;
    return child;
}

std::vector<TKdNode> TPointKdTree::Search(const TGeoPoint& minPt, const TGeoPoint& maxPt) const
{
    return Search(TDoubleRect{minPt.X, minPt.Y, maxPt.X, maxPt.Y});
}

std::vector<TKdNode> TPointKdTree::Search(const TDoubleRect& window) const
{
    std::vector<TKdNode> list;
    if (!branches_.empty())
        SearchNode(list, kRoot, window);
    return list;
}

// The tree can be as deep as it is large, so the walk follows the links in place of recursing.
void TPointKdTree::SearchNode(std::vector<TKdNode>& list, Index start, const TDoubleRect& window) const
{
    const auto isWorthVisit = [&](Index child) { return child != kNone && Meet(branches_[child].cell, window); };
    const Index end = branches_[start].parent;
    for (Index at = start, from = end; at != end;) {
        const Branch& branch = branches_[at];
        const bool comesDown = from == branch.parent;
        if (comesDown && Meet(RectAt(Plan(branch.node.Point)), window))
            list.push_back(branch.node);

        Index next = branch.parent;
        if (comesDown && isWorthVisit(branch.left))
            next = branch.left;
        else if ((comesDown || from == branch.left) && isWorthVisit(branch.right))
            next = branch.right;
        from = std::exchange(at, next);
    }
}

} // namespace mv
