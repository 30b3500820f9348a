/*
 * Lays out the rings of a shape as edges and tells how points, segments and other figures lie to
 * the area they bound. Assign must come before the questions: it checks the coordinates, turns
 * each path into edges, groups these into runs with extents, and stacks levels of extents above
 * the runs. Surrounds adds up windings over the runs that a ray can cross, while the segment
 * questions find the stretches near the boundary and judge the gaps between them. Those gaps are
 * found with the shared scratch list stretches_, so segment questions on one figure must not
 * overlap, const though they are.
 */
#include "companions/geolib/figure.h"

#include <algorithm>
#include <limits>

namespace mv::geolib {
namespace {

constexpr double kCoordinateLimit = EmptyDoubleRect.MinX;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kRunLength = 8;

// A comparison with NaN is false and infinity is not below the limit, so both are turned away
// along with huge values.
bool IsComputable(const TGeoPoint3D& vertex)
{
    return std::abs(vertex.X) < kCoordinateLimit && std::abs(vertex.Y) < kCoordinateLimit;
}

double RingArea(std::span<const TGeoPoint3D> ring)
{
    // A fan of signed triangles from the first vertex. The square (0,0), (0,2), (2,2), (2,0) sums
    // to 8 or -8 by its direction, so its area is 4. Fewer than three vertices give 0, and a
    // repeated closing vertex adds nothing.
    double doubled = 0;
    for (std::size_t i = 2; i < ring.size(); ++i)
        doubled += Cross(Plan(ring[i - 1]) - Plan(ring[0]), Plan(ring[i]) - Plan(ring[0]));
    return std::abs(doubled) / 2;
}

} // namespace

double AreaOfRings(const Shape& shape)
{
    double area = 0;
    for (std::size_t path = 0; path < shape.PathCount(); ++path)
        area += (shape.IsHole(path) ? -1 : 1) * RingArea(shape.Path(path));
    return area;
}

void Figure::Assign(const Shape& shape)
{
    // Checked before a member changes, so a throw leaves the figure as it was.
    if (!std::ranges::all_of(shape.vertices, IsComputable))
        throw Error("Geometride geçersiz bir koordinat var.");
    shape_ = &shape;
    extent_ = EmptyDoubleRect;
    edges_.clear();
    runs_.clear();
    for (std::size_t path = 0; path < shape.PathCount(); ++path) {
        // Runs are cut path by path, so that none spans two rings and Surrounds can credit its
        // winding to one path.
        const std::size_t firstEdge = edges_.size();
        AddEdges(shape.Path(path));
        AddRuns(firstEdge, path);
    }
    AddLevels();
}

void Figure::AddEdges(std::span<const TGeoPoint3D> path)
{
    if (path.empty())
        return;
    const std::size_t firstEdge = edges_.size();
    const TGeoPoint start = Plan(path.front());
    TGeoPoint from = start;
    for (const TGeoPoint3D& vertex : path.subspan(1))
        if (const TGeoPoint to = Plan(vertex); to != from) {
            edges_.push_back({from, to});
            from = to;
        }
    // Closes the path unless its last vertex already did. Vertices A, B give the edges A-B and
    // B-A; a path that stays on one point still gets its single edge here.
    if (from != start || edges_.size() == firstEdge)
        edges_.push_back({from, start});
}

void Figure::AddRuns(std::size_t firstEdge, std::size_t path)
{
    for (std::size_t first = firstEdge; first < edges_.size(); first += kRunLength) {
        // Starting from the first vertex and adding the end of each edge covers them all, since an
        // edge starts where the one before it ended. 19 edges make runs of 8, 8 and 3.
        Run run{RectAt(edges_[first].from), first, std::min(kRunLength, edges_.size() - first), path};
        for (const Edge& edge : EdgesOf(run))
            run.extent = United(run.extent, RectAt(edge.to));
        extent_ = United(extent_, run.extent);
        runs_.push_back(run);
    }
}

void Figure::AddLevels()
{
    constexpr std::size_t kFewRuns = 8;
    // Cleared before the early return, because AnyRun takes empty levels as the sign to go through
    // the runs one by one.
    levels_.clear();
    if (runs_.size() <= kFewRuns)
        return;
    levels_.emplace_back(runs_.size());
    std::ranges::transform(runs_, levels_[0].begin(), &Run::extent);
    while (levels_.back().size() > 1) {
        const std::vector<TDoubleRect>& below = levels_.back();
        // Rounded up, so nine runs give levels of 9, 5, 3, 2 and 1. The last node of an odd level
        // has no neighbour, which AnyRunBelow allows for by its bound check.
        std::vector<TDoubleRect> level((below.size() + 1) / 2, EmptyDoubleRect);
        for (std::size_t node = 0; node < below.size(); ++node)
            level[node / 2] = United(level[node / 2], below[node]);
        // This may move the levels and leave `below` dangling, so it has to be the last step of
        // the round.
        levels_.push_back(std::move(level));
    }
}

double Figure::Perimeter() const
{
    double perimeter = 0;
    for (const Edge& edge : edges_)
        perimeter += Length(edge.Direction());
    return perimeter;
}

// The crossings of the ray from the point to the east, each counted by its direction.
int Figure::Winding(const Run& run, const TGeoPoint& point) const
{
    // MinY is not tested, because a run wholly to the east can still be crossed by the ray.
    if (point.X < run.extent.MinX || point.X > run.extent.MaxX || point.Y > run.extent.MaxY)
        return 0;
    int winding = 0;
    for (const Edge& edge : EdgesOf(run)) {
        // An end level with the point counts as not above it, so a ray through a vertex is not
        // counted twice where the ring passes on upwards.
        const bool endsAbove = edge.to.X > point.X;
        if (endsAbove != (edge.from.X > point.X) && endsAbove == (edge.Side(point) < 0))
            winding += endsAbove ? 1 : -1;
    }
    return winding;
}

bool Figure::Surrounds(const TGeoPoint& point) const
{
    const auto crossesRay = [&](const TDoubleRect& extent) {
        return point.X >= extent.MinX && point.X <= extent.MaxX && point.Y <= extent.MaxY;
    };
    if (IsOneRing()) {
        int winding = 0;
        // The visit returns false so that AnyRun goes on through all the runs that fit; stopping
        // early would leave the sum incomplete.
        AnyRun(crossesRay, [&](const Run& run) {
            winding += Winding(run, point);
            return false;
        });
        return winding != 0;
    }
    std::vector<int> windings(shape_->PathCount());
    AnyRun(crossesRay, [&](const Run& run) {
        windings[run.path] += Winding(run, point);
        return false;
    });
    bool inPart = false;
    // Holes follow the outer ring they belong to. A hole that winds around the point takes it out
    // of that part, but a later outer ring may still take it in; reaching the next outer ring
    // while inside settles the answer.
    for (std::size_t path = 0; path < windings.size(); ++path) {
        const bool isHole = shape_->IsHole(path);
        if (inPart && !isHole)
            break;
        if (windings[path] != 0)
            inPart = !isHole;
    }
    return inPart;
}

bool Figure::HasOnBoundary(const TGeoPoint& point, double tolerance) const
{
    return AnyEdgeIn(Grown(RectAt(point), tolerance),
                     [&](const Edge& edge) { return edge.IsWithin(tolerance, point); });
}

// All that is within reach of an edge is a convex capsule: two round ends and two straight sides. The ruler's
// line enters and leaves it once at most. When it misses, the stretch ends before it begins.
Figure::Stretch Figure::StretchNear(const Ruler& ruler, const Edge& edge, double reach)
{
    Stretch stretch{kInfinity, -kInfinity};
    const Vector a = ruler.Measure(edge.from);
    const Vector b = ruler.Measure(edge.to);
    if (std::min(a.y, b.y) > reach || std::max(a.y, b.y) < -reach)
        return stretch;
    const auto include = [&](double along, double halfWidth) {
        stretch = {std::min(stretch.begin, along - halfWidth), std::max(stretch.end, along + halfWidth)};
    };
    // Half the chord that the line cuts from the round end: with a reach of 5 and an end 3 off the
    // line, 4 to either side.
    for (const Vector& end : {a, b})
        if (std::abs(end.y) <= reach)
            include(end.x, std::sqrt(reach * reach - end.y * end.y));
    // A parallel edge is covered by its ends, and the division by step.y below would fail. This
    // also keeps an edge without length away from Length(step).
    if (a.y == b.y)
        return stretch;

    const Vector step{b.x - a.x, b.y - a.y};
    // The edge's normal, scaled to the reach, shifts the edge onto either straight side. An edge
    // from (10,-4) to (10,4) with reach 1 crosses at share 0.5 and gives the stretch 9 to 11.
    const Vector toSide = Vector{-step.y, step.x} * (reach / Length(step));
    for (const Vector& shift : {toSide, toSide * -1})
        if (const double share = -(a.y + shift.y) / step.y; share >= 0 && share <= 1)
            include(a.x + shift.x + share * step.x, 0);
    return stretch;
}

// Whether `test` holds for the middle of one of the segment's stretches that are out of the boundary's reach.
template <class Test> bool Figure::AnyStretchOffBoundary(const Edge& segment, double reach, Test&& test) const
{
    if (!segment.HasLength())
        return !HasOnBoundary(segment.from, reach) && test(segment.from);
    const Ruler ruler(segment);
    // `test` must not ask this figure another segment question, since that would refill the list
    // while it is being walked.
    stretches_.clear();
    AnyEdgeIn(Grown(segment.Extent(), reach), [&](const Edge& edge) {
        if (const Stretch near = StretchNear(ruler, edge, reach); near.end >= 0 && near.begin < ruler.Length())
            stretches_.push_back(near);
        return false;
    });
    std::ranges::sort(stretches_, {}, &Stretch::begin);

    // Walks the sorted stretches and keeps the furthest end so far, as they may overlap. On a
    // length of 10 with stretches -1 to 2, 1 to 4 and 7 to 8, the middles tested are 5.5 and 9.
    // The boundary does not enter a gap, so its middle speaks for all of it.
    double reached = 0;
    for (const Stretch& near : stretches_) {
        if (near.begin > reached && test(ruler.PointAt((reached + near.begin) / 2)))
            return true;
        reached = std::max(reached, near.end);
    }
    return reached < ruler.Length() && test(ruler.PointAt((reached + ruler.Length()) / 2));
}

bool Figure::HasOnBoundary(const Edge& segment, double tolerance) const
{
    // With a test that always holds, a single gap is enough to refuse the segment.
    return HasOnBoundary(segment.from, tolerance) && HasOnBoundary(segment.to, tolerance) &&
           !AnyStretchOffBoundary(segment, tolerance, [](const TGeoPoint&) { return true; });
}

std::optional<TGeoPoint> Figure::DeepPointOn(const Edge& segment, double depth) const
{
    std::optional<TGeoPoint> found;
    AnyStretchOffBoundary(segment, depth, [&](const TGeoPoint& middle) {
        if (Surrounds(middle))
            found = middle;
        return found.has_value();
    });
    return found;
}

// Where the boundaries stay apart, any one vertex speaks for its whole ring.
bool Figure::SurroundsRingOf(const Figure& other) const
{
    for (std::size_t run = 0; run < other.runs_.size(); ++run)
        if ((run == 0 || other.runs_[run - 1].path != other.runs_[run].path) &&
            Surrounds(other.edges_[other.runs_[run].first].from))
            return true;
    return false;
}

bool Figure::IsDisjoint(const Figure& other, double tolerance) const
{
    const TDoubleRect window = Grown(other.extent_, tolerance);
    if (!Meet(extent_, window))
        return true;
    const auto touchesOther = [&](const Edge& edge) {
        return other.AnyEdgeIn(Grown(edge.Extent(), tolerance),
                               [&](const Edge& near) { return edge.IsWithin(tolerance, near); });
    };
    // Areas can meet in three ways: a ring of the other lies inside this one, the boundaries come
    // close, or a ring of this one lies inside the other.
    return !SurroundsRingOf(other) && !AnyEdgeIn(window, touchesOther) && !other.SurroundsRingOf(*this);
}

} // namespace mv::geolib
