#pragma once

#include "companions/geolib/plane.h"
#include "sdk/shape.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace mv::geolib {

// Of rings that are known to be valid.
double AreaOfRings(const Shape& shape);

// A shape seen as an area, laid out for quick questions. An open path counts as closed, and a ring that crosses
// itself covers whatever it winds around.
class Figure {
public:
    Figure() = default;
    explicit Figure(const Shape& shape) { Assign(shape); }

    // Keeps the memory it has. The shape must outlive the figure. Throws for a coordinate that is not finite, or
    // too large to compute with.
    void Assign(const Shape& shape);

    const Shape& Source() const { return *shape_; }
    const TDoubleRect& Extent() const { return extent_; }
    double Perimeter() const;
    bool IsOneRing() const { return shape_->PathCount() == 1; }
    // Only a ring that is a single point has an edge without length.
    std::span<const Edge> Edges() const { return edges_; }

    // Whether `test` holds for one of the edges whose extent meets the window.
    template <class Test> bool AnyEdgeIn(const TDoubleRect& window, Test&& test) const
    {
        const auto meets = [&](const TDoubleRect& extent) { return Meet(extent, window); };
        return AnyRun(meets, [&](const Run& run) {
            for (const Edge& edge : EdgesOf(run))
                if (Meet(edge.Extent(), window) && test(edge))
                    return true;
            return false;
        });
    }

    // Exact; a point on the boundary may get either answer.
    bool Surrounds(const TGeoPoint& point) const;

    bool HasOnBoundary(const TGeoPoint& point, double tolerance) const;
    bool HasOnBoundary(const Edge& segment, double tolerance) const;
    // A point at which the segment is further than `depth` inside the area.
    std::optional<TGeoPoint> DeepPointOn(const Edge& segment, double depth) const;
    // Whether the two areas stay more than the tolerance apart.
    bool IsDisjoint(const Figure& other, double tolerance) const;

private:
    // Consecutive edges of one path, to be passed over at once when they are far away.
    struct Run {
        TDoubleRect extent;
        std::size_t first;
        std::size_t count;
        std::size_t path;
    };

    // A stretch of a segment, by the distances from its start.
    struct Stretch {
        double begin;
        double end;
    };

    void AddEdges(std::span<const TGeoPoint3D> path);
    void AddRuns(std::size_t firstEdge, std::size_t path);
    void AddLevels();

    // Whether `visit` holds for one of the runs whose extent `fits`, in their order.
    template <class Fits, class Visit> bool AnyRun(const Fits& fits, const Visit& visit) const
    {
        if (levels_.empty())
            return std::ranges::any_of(runs_, [&](const Run& run) { return fits(run.extent) && visit(run); });
        return AnyRunBelow(levels_.size() - 1, 0, fits, visit);
    }
    template <class Fits, class Visit>
    bool AnyRunBelow(std::size_t level, std::size_t node, const Fits& fits, const Visit& visit) const
    {
        if (node >= levels_[level].size() || !fits(levels_[level][node]))
            return false;
        if (level == 0)
            return visit(runs_[node]);
        return AnyRunBelow(level - 1, 2 * node, fits, visit) || AnyRunBelow(level - 1, 2 * node + 1, fits, visit);
    }
    std::span<const Edge> EdgesOf(const Run& run) const { return {edges_.data() + run.first, run.count}; }
    int Winding(const Run& run, const TGeoPoint& point) const;
    bool SurroundsRingOf(const Figure& other) const;

    static Stretch StretchNear(const Ruler& ruler, const Edge& edge, double reach);
    template <class Test> bool AnyStretchOffBoundary(const Edge& segment, double reach, Test&& test) const;

    const Shape* shape_ = nullptr;
    TDoubleRect extent_ = EmptyDoubleRect;
    std::vector<Edge> edges_;
    std::vector<Run> runs_;
    // Unless the runs are few: their extents, then those of pairs of them, of pairs of those, and so on up to one
    // for all, so that a question passes over far edges by halves.
    std::vector<std::vector<TDoubleRect>> levels_;
    mutable std::vector<Stretch> stretches_; // scratch, kept to spare an allocation in every question
};

} // namespace mv::geolib
