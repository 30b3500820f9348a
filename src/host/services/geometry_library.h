#pragma once

#include "platform/library.h"
#include "sdk/geolib.h"
#include "sdk/shape.h"

namespace mv::host {

// Keeps the geometry library loaded, for the sake of the shapes that came from it. Its absence is an error only
// when it is needed, since it is for the module to tell the user that it cannot start.
class GeometryLibrary {
public:
    Ref<PPlinetype> NewPolyline();
    IGeolibPolygons& Polygons();

private:
    IGeolib& Root();

    platform::Library library_{kGeolibPath};
    Ref<IGeolib> root_;
    Ref<IGeolibPolygons> polygons_;
};

// No geometry has no shape, and takes none.
inline SharedShape ShapeOf(PPlinetype* geometry)
{
    return geometry ? Cast<IShapeHolder>(*geometry)->GetShape() : nullptr;
}

inline void Fill(PPlinetype* geometry, const SharedShape& shape)
{
    if (geometry)
        Cast<IShapeHolder>(*geometry)->SetShape(shape);
}

} // namespace mv::host
