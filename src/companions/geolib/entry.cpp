/*
 * Exports an entry function that hands out one static root object; through it callers reach the
 * line, rectangle and polygon services and get new polylines. The methods are noexcept, so work
 * that can throw, such as the tolerance check, runs inside Guard, which supplies the returned
 * Status.
 */
#include "companions/geolib/polyline.h"
#include "companions/geolib/services.h"

#include <cmath>

namespace mv::geolib {
namespace {

double CheckedTolerance(double tolerance)
{
    // Zero is allowed. NaN needs the isfinite test, because NaN < 0 is false.
    if (!std::isfinite(tolerance) || tolerance < 0)
        throw Error("Tolerans sıfırdan küçük olmayan bir sayı olmalıdır.");
    return tolerance;
}

class Root final : public Permanent<IGeolib> {
public:
    Status SetTolerance(double tolerance) noexcept override
    {
        // The check throws before the assignment, so a refused value leaves the old tolerance in
        // force.
        return Guard([&] { toleranceInForce = CheckedTolerance(tolerance); });
    }

    // Every test is made with the first tolerance; a caller who wants the second one sets it as the first.
    Status SetTolerance2(double tolerance) noexcept override
    {
        return Guard([&] { CheckedTolerance(tolerance); });
    }

    // A shape holds straight edges only.
    Status SetArcSegmentation(const TArcSegmentation&) noexcept override
    {
        return Guard([] {});
    }

    // The number is ignored: a polyline is made whatever its value.
    Status CreateObject(std::int32_t, Ref<PPlinetype>& object) noexcept override
    {
        return Guard([&] { object = NewPolyline(); });
    }

    Status FreeObject(Ref<PPlinetype>& object, std::int32_t) noexcept override
    {
        return Guard([&] { object = nullptr; });
    }

    Status GetLines(Ref<IGeolibLines>& lines) noexcept override
    {
        return Guard([&] { lines = TheLines(); });
    }

    Status GetRects(Ref<IGeolibRects>& rects) noexcept override
    {
        return Guard([&] { rects = TheRects(); });
    }

    Status GetPolygons(Ref<IGeolibPolygons>& polygons) noexcept override
    {
        return Guard([&] { polygons = ThePolygons(); });
    }

    // The extras have no operations: they are only held.
    Status GetExtraA(Ref<IUnknown>& extra) noexcept override
    {
        return Guard([&] { extra = Ref<IUnknown>(this); });
    }

    Status GetExtraB(Ref<IUnknown>& extra) noexcept override
    {
        return Guard([&] { extra = Ref<IUnknown>(this); });
    }

    Status GetExtraC(Ref<IUnknown>& extra) noexcept override
    {
        return Guard([&] { extra = Ref<IUnknown>(this); });
    }
};

// constinit has it initialised at compile time, so it is ready even for a call made while other
// statics are still being constructed.
constinit Root theRoot;

} // namespace

// C linkage keeps the name unmangled, so that a loader can look it up as MorvatGeolib.
extern "C" [[gnu::visibility("default")]] Status MorvatGeolib(Ref<IGeolib>& root) noexcept
{
    return Guard([&] { root = Ref<IGeolib>(&theRoot); });
}

} // namespace mv::geolib
