#include "mvcontrol/lib/geolib_binding.h"

#include "mvcontrol/lib/plane.h"
#include "mvcontrol/lib/tolerance.h"
#include "platform/desktop.h"

#include <cmath>

namespace mv {

namespace {

const TMVGeolibDLL* binding = nullptr;

std::int32_t ChordCount(double radius)
{
    constexpr double kChordHeight = 0.1;
    constexpr double kFewest = 24;
    constexpr double kMost = 1e9;

    if (!IsAboveEpsilon(radius))
        return 128;
    const double inner = radius - kChordHeight;
    const double halfChordSquared = IsAboveEpsilon(inner) ? radius * radius - inner * inner : 0;
    const double count = halfChordSquared > GetEpsilon() ? TwoPi * radius / (2 * std::sqrt(halfChordSquared)) : 0;
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(count), kFewest, kMost));
}

} // namespace

TMVGeolibDLL::TMVGeolibDLL()
    : TDLL(kGeolibPath), factory_(Export<GeolibFactory>(kGeolibExport)), lines_(Ask(*Root(), &IGeolib::GetLines)),
      extraB_(Ask(*Root(), &IGeolib::GetExtraB)), extraA_(Ask(*Root(), &IGeolib::GetExtraA)),
      rects_(Ask(*Root(), &IGeolib::GetRects)), polygons_(Ask(*Root(), &IGeolib::GetPolygons)),
      extraC_(Ask(*Root(), &IGeolib::GetExtraC)), rectsExtra_(Ask(*rects_, &IGeolibRects::GetRectsExtra))
{
    const TDoubleRect unitSquare = Ask(*rects_, &IGeolibRects::RectOfPoints, TGeoPoint{0, 0}, TGeoPoint{1, 1});
    Check(rectsExtra_->Initialize(unitSquare, 1, 1, kReserved, kReserved));
    binding = this;
    // Restoring the tolerance afterwards also gives the library the module's.
    SetArcSegmentation(0);
}

TMVGeolibDLL::~TMVGeolibDLL()
{
    binding = nullptr;
}

Ref<IGeolib> TMVGeolibDLL::Root() const
{
    Ref<IGeolib> root;
    Check(factory_(root));
    return root;
}

Ref<IGeolib> GeolibRoot()
{
    return binding->Root();
}

IGeolibLines& GeolibLines()
{
    return *binding->lines_;
}

IGeolibRects& GeolibRects()
{
    return *binding->rects_;
}

IGeolibPolygons& GeolibPolygons()
{
    return *binding->polygons_;
}

TArcSegmentation SetArcSegmentation(double radius)
{
    TArcSegmentation segmentation{};
    try {
        const ToleranceScope fine(1e-8);
        const std::int32_t count = ChordCount(radius);
        const double step = TwoPi / count;
        segmentation = {2 * std::cos(step), std::sin(step), step, count};
        Check(GeolibRoot()->SetArcSegmentation(segmentation));
    } catch (const std::exception& failure) {
        platform::ShowMessage(failure.what());
    }
    return segmentation;
}

} // namespace mv
