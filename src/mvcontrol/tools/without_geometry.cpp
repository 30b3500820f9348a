#include "mvcontrol/tools/without_geometry.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/tools/object_collector.h"

namespace mv {

bool HasNoGeometry(const TObjectRec& rec)
{
    return IsEmpty(TDoubleRect(rec.Extent));
}

void PassOver(ObjectsWithoutGeometry& found, const TObjectRec& rec, Handle handle)
{
    const std::string layer = Ask(*GetLayerTable(), &IMorvatLayerTable::GetLayerName, rec.Layer).Utf8();
    // A triangle's record lends its name field to its corners.
    const std::string name = rec.ObjectType == ObjectKind::Triangle ? std::string() : WholeName(rec);
    found.Add(layer, name, handle + 1);
}

} // namespace mv
