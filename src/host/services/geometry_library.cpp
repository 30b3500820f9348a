#include "host/services/geometry_library.h"

#include <fmt/core.h>

namespace mv::host {

IGeolib& GeometryLibrary::Root()
{
    if (!root_) {
        const auto factory = library_.Find<GeolibFactory>(kGeolibExport);
        if (!factory)
            throw Error(fmt::format("{} yüklenemedi. {}", kGeolibPath, library_.Failure()));
        Check(factory(root_));
    }
    return *root_;
}

Ref<PPlinetype> GeometryLibrary::NewPolyline()
{
    return Ask(Root(), &IGeolib::CreateObject, kDefault);
}

IGeolibPolygons& GeometryLibrary::Polygons()
{
    if (!polygons_)
        polygons_ = Ask(Root(), &IGeolib::GetPolygons);
    return *polygons_;
}

} // namespace mv::host
