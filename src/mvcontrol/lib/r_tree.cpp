#include "mvcontrol/lib/r_tree.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace mv {
namespace {

constexpr TMVrNode kEmptyLeaf;

double Area(const TDoubleRect& rect)
{
    return IsEmpty(rect) ? 0 : (rect.MaxX - rect.MinX) * (rect.MaxY - rect.MinY);
}

// How far the four sides of `rect` have to move, all told, to hold `added`.
double Enlargement(const TDoubleRect& rect, const TDoubleRect& added)
{
    return std::max(0.0, rect.MinX - added.MinX) + std::max(0.0, rect.MinY - added.MinY) +
           std::max(0.0, added.MaxX - rect.MaxX) + std::max(0.0, added.MaxY - rect.MaxY);
}

// The lower, the better `added` goes with `rect`.
std::pair<double, double> Cost(const TDoubleRect& rect, const TDoubleRect& added)
{
    return {Enlargement(rect, added), Area(rect)};
}

std::size_t ChooseEntry(const TMVrNode& node, const TDoubleRect& added)
{
    std::size_t chosen = 0;
    auto lowest = Cost(node.Entries[0].Rect, added);
    for (std::size_t i = 1; i < node.Count; ++i)
        if (const auto cost = Cost(node.Entries[i].Rect, added); cost < lowest) {
            chosen = i;
            lowest = cost;
        }
    return chosen;
}

// Deals the entries of a full node, and one more, to two nodes. Among equals the earliest entry is taken.
class Split {
public:
    Split(const TMVrNode& full, const TMVrEntry& extra) : first{full.IsInner}, second{full.IsInner}
    {
        std::ranges::copy(full.Entries, entries_.begin());
        entries_.back() = extra;
        PlantSeeds();
        while (!left_.empty())
            DealNext();
    }

    TMVrNode first;
    TMVrNode second;

private:
    using Place = std::span<TMVrEntry>::iterator;
    using Side = double TDoubleRect::*;

    struct Extremes {
        Place highestLow;
        Place lowestHigh;
        double separation;
    };

    Extremes ExtremesAlong(Side low, Side high) const
    {
        const auto lowSide = [&](const TMVrEntry& entry) { return entry.Rect.*low; };
        const auto highSide = [&](const TMVrEntry& entry) { return entry.Rect.*high; };
        const Place highestLow = std::ranges::max_element(left_, {}, lowSide);
        const Place lowestHigh = std::ranges::min_element(left_, {}, highSide);
        const double extent = highSide(*std::ranges::max_element(left_, {}, highSide)) -
                              lowSide(*std::ranges::min_element(left_, {}, lowSide));
        return {highestLow, lowestHigh, extent == 0 ? 0 : (lowSide(*highestLow) - highSide(*lowestHigh)) / extent};
    }

    std::pair<Place, Place> PickSeeds() const
    {
        const Extremes x = ExtremesAlong(&TDoubleRect::MinX, &TDoubleRect::MaxX);
        const Extremes y = ExtremesAlong(&TDoubleRect::MinY, &TDoubleRect::MaxY);
        const auto seeds = y.separation > x.separation ? std::pair(y.highestLow, y.lowestHigh)
                                                       : std::pair(x.lowestHigh, x.highestLow);
        return seeds.first != seeds.second ? seeds : std::pair(left_.begin(), left_.begin() + 1);
    }

    void PlantSeeds()
    {
        const auto [one, other] = PickSeeds();
        first.Append(*one);
        second.Append(*other);
        Take(std::max(one, other));
        Take(std::min(one, other));
    }

    void DealNext()
    {
        for (TMVrNode* needy : {&first, &second})
            if (needy->Count + left_.size() == TMVrNode::kMinEntries)
                return needy->Append(Take(left_.begin()));

        const TDoubleRect ofFirst = first.Bounds();
        const TDoubleRect ofSecond = second.Bounds();
        const TMVrEntry next = Take(std::ranges::max_element(left_, {}, [&](const TMVrEntry& entry) {
            return std::abs(Enlargement(ofSecond, entry.Rect) - Enlargement(ofFirst, entry.Rect));
        }));
        const bool toFirst =
            std::pair(Cost(ofFirst, next.Rect), first.Count) < std::pair(Cost(ofSecond, next.Rect), second.Count);
        (toFirst ? first : second).Append(next);
    }

    TMVrEntry Take(Place place)
    {
        const TMVrEntry taken = *place;
        std::shift_left(place, left_.end(), 1);
        left_ = left_.first(left_.size() - 1);
        return taken;
    }

    std::array<TMVrEntry, TMVrNode::kMaxEntries + 1> entries_;
    std::span<TMVrEntry> left_{entries_};
};

} // namespace

// The caller's list as a set. A short list is looked through; a long one is worth a hash table.
class TMVrTree::Hits {
public:
    explicit Hits(std::vector<Handle>& list) : list_(list) {}

    bool Has(Handle data)
    {
        constexpr std::size_t kShortList = 64;
        if (list_.size() <= kShortList)
            return std::ranges::find(list_, data) != list_.end();
        for (; hashed_ < list_.size(); ++hashed_)
            table_.insert(list_[hashed_]);
        return table_.contains(data);
    }

    void Add(Handle data) { list_.push_back(data); }

private:
    std::vector<Handle>& list_;
    std::unordered_set<Handle> table_;
    std::size_t hashed_ = 0;
};

TDoubleRect TMVrNode::Bounds() const
{
    TDoubleRect bounds = EmptyDoubleRect;
    for (const TMVrEntry& entry : Used())
        bounds = United(bounds, entry.Rect);
    return bounds;
}

const TMVrNode& TMVrTree::GetRoot() const
{
    return nodes_.empty() ? kEmptyLeaf : nodes_[root_];
}

void TMVrTree::Clear()
{
    nodes_.clear();
    root_ = 0;
}

void TMVrTree::Insert(Handle data, TDoubleRect rect)
{
    PrepareRect(data, rect);
    if (nodes_.empty())
        nodes_.emplace_back();
    if (const auto splitOff = InsertBelow(root_, {rect, data}))
        root_ = Store({.IsInner = true, .Count = 2, .Entries{{{GetRoot().Bounds(), root_}, *splitOff}}}).Child;
}

std::optional<TMVrEntry> TMVrTree::InsertBelow(std::int32_t node, const TMVrEntry& entry)
{
    if (!nodes_[node].IsInner)
        return AddTo(node, entry);
    const std::size_t chosen = ChooseEntry(nodes_[node], entry.Rect);
    const auto splitOff = InsertBelow(nodes_[node].Entries[chosen].Child, entry);

    TMVrEntry& branch = nodes_[node].Entries[chosen]; // only now, for a split moves the nodes
    branch.Rect = splitOff ? ChildOf(branch).Bounds() : United(branch.Rect, entry.Rect);
    return splitOff ? AddTo(node, *splitOff) : std::nullopt;
}

std::optional<TMVrEntry> TMVrTree::AddTo(std::int32_t node, const TMVrEntry& entry)
{
    if (nodes_[node].Count < TMVrNode::kMaxEntries) {
        nodes_[node].Append(entry);
        return std::nullopt;
    }
    const Split split(nodes_[node], entry);
    nodes_[node] = split.first;
    return Store(split.second);
}

TMVrEntry TMVrTree::Store(const TMVrNode& node)
{
    nodes_.push_back(node);
    return {node.Bounds(), static_cast<std::int32_t>(nodes_.size() - 1)};
}

void TMVrTree::Search(std::vector<Handle>& list, const TMVrNode& start, const TDoubleRect& window) const
{
    Hits hits(list);
    Collect(hits, start, window);
}

void TMVrTree::Collect(Hits& hits, const TMVrNode& node, const TDoubleRect& window) const
{
    for (const TMVrEntry& entry : node.Used()) {
        if (!Meet(entry.Rect, window))
            continue;
        if (node.IsInner)
            Collect(hits, ChildOf(entry), window);
        else if (!hits.Has(entry.Child) && (!onFilter_ || onFilter_(entry.Child, window)))
            hits.Add(entry.Child);
    }
}

} // namespace mv
