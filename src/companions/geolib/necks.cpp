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
// for all that lies between them and such a disc is nearer to one of them than half the tolerance.
class Necks {
public:
    Necks(const Figure& ring, double tolerance) : ring_(ring), edges_(ring.Edges()), tolerance_(tolerance)
    {
        walked_.reserve(edges_.size() + 1);
        walked_.push_back(0);
        double doubledArea = 0;
        for (const Edge& edge : edges_) {
            walked_.push_back(walked_.back() + Length(edge.Direction()));
            doubledArea += Cross(edge.from - edges_.front().from, edge.to - edges_.front().from);
        }
        inside_ = doubledArea < 0 ? -1 : 1;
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
    bool IsLocal(double walk) const { return walk < kLongestLocalWalk * tolerance_; }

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
               (!IsLocal(LongestWalk(first, second)) && !IsLocal(LongestWalk(second, first)));
    }

    // At most, the way along the ring between the two points that a neck touches, the one on the first edge and
    // the other on the second. They lie closer than the tolerance together, and where one of them is inside its
    // edge, the disc of the neck touches that edge there: so the other lies in the disc of half the tolerance
    // that touches the edge from inside at that point. Two points `x` and `y` from the corner of two lines at an
    // angle also lie at least (x + y) sin(angle / 2) apart.
    double LongestWalk(std::size_t from, std::size_t to) const
    {
        const Edge& a = edges_[from];
        const Edge& b = edges_[to];
        const double between =
            from < to ? walked_[to] - walked_[from + 1] : walked_.back() - walked_[from + 1] + walked_[to];
        const double cosine = Dot(a.Direction(), b.Direction()) / (Length(a.Direction()) * Length(b.Direction()));
        const double halfAngleSine = std::sqrt(std::max(0.0, (1 + cosine) / 2));
        const double atCorner = (tolerance_ + Length(b.from - a.to)) / halfAngleSine;
        // From the cheapest bound to the dearest, as far as it takes.
        double walk =
            between + std::min(walked_[from + 1] - walked_[from] + walked_[to + 1] - walked_[to], atCorner);
        if (!IsLocal(walk))
            walk = std::min(walk, between + Ends(a, b));
        if (!IsLocal(walk))
            walk = std::min(walk, between + FinerEnds(a, b));
        return walk;
    }

    double Ends(const Edge& a, const Edge& b) const
    {
        return FurthestTouched({a.to, a.from}, b, -1) + FurthestTouched(b, a, 1);
    }

    // The two ends are bounded each on its own, as if both could lie furthest out at once; in pieces of the
    // shorter edge, they come closer to what they can be together.
    double FinerEnds(const Edge& a, const Edge& b) const
    {
        constexpr int kPieces = 4;
        const bool aIsShorter = Dot(a.Direction(), a.Direction()) < Dot(b.Direction(), b.Direction());
        const Edge& shorter = aIsShorter ? a : b;
        double ends = 0;
        for (int piece = 0; piece < kPieces; ++piece) {
            const Edge part{shorter.from + shorter.Direction() * (static_cast<double>(piece) / kPieces),
                            shorter.from + shorter.Direction() * (static_cast<double>(piece + 1) / kPieces)};
            const double before =
                Length(shorter.Direction()) * (aIsShorter ? kPieces - 1 - piece : piece) / kPieces;
            ends = std::max(ends, before + (aIsShorter ? Ends(part, b) : Ends(a, part)));
        }
        return ends;
    }

    // From the start of `edge`, which runs along the ring (`ahead` 1) or against it (-1), to the furthest of its
    // points at which a neck could touch it and `other` too.
    double FurthestTouched(const Edge& edge, const Edge& other, int ahead) const
    {
        const double length = Length(edge.Direction());
        const double end = other.IsWithin(tolerance_, edge.to) ? length : 0;
        const Vector inwards =
            Vector{-edge.Direction().y, edge.Direction().x} * (ahead * inside_ * tolerance_ / 2 / length);
        return std::max(end, FurthestWithin({edge.from + inwards, edge.to + inwards}, other, tolerance_ / 2));
    }

    const Figure& ring_;
    std::span<const Edge> edges_;
    double tolerance_;
    double inside_ = 1;          // 1 when the inside lies to the left of the edges, -1 when to their right
    std::vector<double> walked_; // along the ring to the start of each edge, and to the end of the last
};

} // namespace

bool HasOnlyLocalNecks(const Figure& figure, double tolerance)
{
    return Necks(figure, tolerance).AreAllLocal();
}

} // namespace mv::geolib
