// The roads and triangles that the slope check passes over for having no geometry.
#pragma once

#include "mvcontrol/lib/without_geometry.h"
#include "sdk/records.h"

namespace mv {

bool HasNoGeometry(const TObjectRec& rec);

// Named by its whole name, or by its place in the drawing when it has none.
void PassOver(ObjectsWithoutGeometry& found, const TObjectRec& rec, Handle handle);

} // namespace mv
