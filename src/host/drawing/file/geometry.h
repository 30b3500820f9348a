// Between GDAL's geometries, which have the easting first, and the drawing's objects.
#pragma once

#include "host/drawing/object.h"

#include <ogr_geometry.h>

#include <memory>

namespace mv::host {

// The type of an object that has nothing but its geometry to tell it by.
ObjectKind TypeOf(const OGRGeometry* geometry);

// For an object that has its type, flags and inscription. A polygon makes it closed.
void ReadGeometry(const OGRGeometry* geometry, Object& object);

// Null when the object has none.
std::unique_ptr<OGRGeometry> GeometryOf(const Object& object);

} // namespace mv::host
