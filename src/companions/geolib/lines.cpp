#include "companions/geolib/plane.h"
#include "companions/geolib/services.h"

#include <optional>

namespace mv::geolib {
namespace {

// Only rounding is forgiven across the line. A vertex that is really beside it has another height than the line,
// and would make a false slope with the true crossing next to it.
constexpr double kOnLine = 1e-7;

// Where an edge meets a ruler's line: 0 at its start `p`, 1 at its end `q`, both as the ruler measures them.
// A vertex is measured alike for every edge that ends in it, so no crossing slips through between two edges.
std::optional<double> ShareAtLine(const Vector& p, const Vector& q)
{
    const bool startsOnLine = std::abs(p.y) <= kOnLine;
    const bool endsOnLine = std::abs(q.y) <= kOnLine;
    if (startsOnLine && endsOnLine) // along the line: its point nearest to the ruler's start
        return p.x == q.x ? 0 : std::clamp(p.x / (p.x - q.x), 0.0, 1.0);
    if (p.y * q.y < 0)
        return p.y / (p.y - q.y);
    if (startsOnLine || endsOnLine)
        return startsOnLine ? 0 : 1;
    return std::nullopt;
}

class Lines final : public Permanent<IGeolibLines> {
public:
    Status IntersectSegment3D(TGeoPoint3D& crossing, double& distance, const TGeoPoint& a1, const TGeoPoint& a2,
                              const TGeoPoint3D& b1, const TGeoPoint3D& b2, bool& hit) noexcept override
    {
        return Guard([&] {
            hit = false;
            if (a1 == a2)
                return;
            const Ruler ruler({a1, a2});
            const Vector p = ruler.Measure(Plan(b1));
            const Vector q = ruler.Measure(Plan(b2));
            const std::optional<double> share = ShareAtLine(p, q);
            if (!share)
                return;
            const double along = std::lerp(p.x, q.x, *share);
            hit = along >= -toleranceInForce && along <= ruler.Length() + toleranceInForce;
            if (!hit)
                return;
            crossing = {std::lerp(b1.X, b2.X, *share), std::lerp(b1.Y, b2.Y, *share),
                        std::lerp(b1.Z, b2.Z, *share)};
            distance = std::clamp(along, 0.0, ruler.Length());
        });
    }
};

constinit Lines theLines;

} // namespace

Ref<IGeolibLines> TheLines()
{
    return Ref<IGeolibLines>(&theLines);
}

} // namespace mv::geolib
