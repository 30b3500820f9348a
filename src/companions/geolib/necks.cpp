#include "companions/geolib/necks.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace mv::geolib {
namespace {

constexpr double kRoundingNoise = 1e-6; // or a crossing right at a vertex could pass for a near miss
constexpr std::size_t kSmallestRing = 3;
// Of the tolerance: a hair below pi / 2, which the ways around a neck exceed, or reach when it is exactly as wide
// as the tolerance.
constexpr double kLongestLocalWalk = 1.57;

struct Interval {
    double begin;
    double end;
};

// Of the edge, by the distance from its start, what lies in the disc.
Interval InDisc(const Ruler& ruler, const TGeoPoint& centre, double radius)
{
    const Vector measured = ruler.Measure(centre);
    const double room = radius * radius - measured.y * measured.y;
    if (room < 0)
        return {1, 0};
    return {measured.x - std::sqrt(room), measured.x + std::sqrt(room)};
}

// Of the edge, what lies beside the other edge, less than `reach` from it.
Interval Beside(const Ruler& ruler, const Edge& other, double reach)
{
    const Ruler across(other);
    const Vector from = across.Measure(ruler.PointAt(0));
    const Vector further = across.Measure(ruler.PointAt(1));
    Interval stretch{0, ruler.Length()};
    const auto keep = [&](double start, double rate, double low, double high) {
        if (std::abs(rate) < 1e-12) {
            if (start < low || start > high)
                stretch = {1, 0};
            return;
        }
        const double first = (low - start) / rate;
        const double second = (high - start) / rate;
        stretch = {std::max(stretch.begin, std::min(first, second)),
                   std::min(stretch.end, std::max(first, second))};
    };
    keep(from.x, further.x - from.x, 0, across.Length());
    keep(from.y, further.y - from.y, -reach, reach);
    return stretch;
}

// How far from the start of `edge` its last point lies that is within `reach` of `other`: the stretch within
// reach is the union of three convex pieces.
double FurthestWithin(const Edge& edge, const Edge& other, double reach)
{
    const Ruler ruler(edge);
    double furthest = 0;
    for (const Interval piece :
         {InDisc(ruler, other.from, reach), InDisc(ruler, other.to, reach), Beside(ruler, other, reach)})
        if (const double end = std::min(piece.end, ruler.Length()); end >= std::max(piece.begin, 0.0))
            furthest = std::max(furthest, end);
    return furthest;
}

// Where the core of a simple ring parts, a disc of half the tolerance fits on either side of the neck, and the
// ring winds more than half way around each of these discs, further than their radius from their centres: so
// both ways along the ring from one side of the neck to the other are longer than half the tolerance times pi.
// Two edges that come closer than the tolerance cannot make a neck when one way between any of their points
// that close is shorter than that, as it is along a digitised curve; nor can two edges that follow one another,
// for all that lies between them and a neck is closer to one of them than the neck is wide.
class Necks {
public:
    Necks(const Figure& ring, double tolerance) : ring_(ring), edges_(ring.Edges()), tolerance_(tolerance)
    {
        walked_.reserve(edges_.size() + 1);
        walked_.push_back(0);
        for (const Edge& edge : edges_)
            walked_.push_back(walked_.back() + Length(edge.Direction()));
    }

    bool AreAllLocal() const
    {
        return ring_.IsOneRing() && edges_.size() >= kSmallestRing &&
               std::ranges::none_of(edges_, [&](const Edge& edge) {
                   return ring_.AnyEdgeIn(Grown(edge.Extent(), tolerance_), [&](const Edge& other) {
                       return &other > &edge && edge.IsWithin(tolerance_, other) &&
                              MayPart(Index(edge), Index(other));
                   });
               });
    }

private:
    std::size_t Index(const Edge& edge) const { return static_cast<std::size_t>(&edge - edges_.data()); }

    // Or cross or fold back, which a simple ring does not.
    bool MayPart(std::size_t first, std::size_t second) const
    {
        const Edge& a = edges_[first];
        const Edge& b = edges_[second];
        if (second == first + 1)
            return a.IsWithin(kRoundingNoise, b.to) || b.IsWithin(kRoundingNoise, a.from);
        if (first == 0 && second == edges_.size() - 1)
            return b.IsWithin(kRoundingNoise, a.to) || a.IsWithin(kRoundingNoise, b.from);
        return a.IsWithin(kRoundingNoise, b) ||
               std::min(LongestWalk(first, second), LongestWalk(second, first)) >= kLongestLocalWalk * tolerance_;
    }

    // At most, the way along the ring from a point of the one edge to a point of the other that lies within the
    // tolerance of it. Two points `x` and `y` from the corner of two lines at an angle also lie at least
    // (x + y) sin(angle / 2) apart.
    double LongestWalk(std::size_t from, std::size_t to) const
    {
        const Edge& a = edges_[from];
        const Edge& b = edges_[to];
        const double between =
            from < to ? walked_[to] - walked_[from + 1] : walked_.back() - walked_[from + 1] + walked_[to];
        const double ends = FurthestWithin({a.to, a.from}, b, tolerance_) + FurthestWithin(b, a, tolerance_);
        const double cosine = Dot(a.Direction(), b.Direction()) / (Length(a.Direction()) * Length(b.Direction()));
        const double halfAngleSine = std::sqrt(std::max(0.0, (1 + cosine) / 2));
        return between + std::min(ends, (tolerance_ + Length(b.from - a.to)) / halfAngleSine);
    }

    const Figure& ring_;
    std::span<const Edge> edges_;
    double tolerance_;
    std::vector<double> walked_; // along the ring to the start of each edge, and to the end of the last
};

} // namespace

bool HasOnlyLocalNecks(const Figure& figure, double tolerance)
{
    return Necks(figure, tolerance).AreAllLocal();
}

} // namespace mv::geolib
