#include "mvcontrol/tools/without_geometry.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/resources/strings.h"
#include "mvcontrol/tools/object_collector.h"

#include <algorithm>

namespace mv {

bool HasNoGeometry(const TObjectRec& rec)
{
    return IsEmpty(TDoubleRect(rec.Extent));
}

void WithoutGeometry::Add(const TObjectRec& rec, Handle handle)
{
    const auto layer = std::ranges::find(layers_, rec.Layer, &std::pair<std::uint8_t, int>::first);
    if (layer == layers_.end())
        layers_.emplace_back(rec.Layer, 1);
    else
        ++layer->second;
    // A triangle's record lends its name field to its corners.
    const std::string name = rec.ObjectType == ObjectKind::Triangle ? std::string() : WholeName(rec);
    objects_.Add(name.empty() ? strings::kRecordNumber(handle + 1) : name);
}

std::string WithoutGeometry::Told() const
{
    const auto table = GetLayerTable();
    std::string layers;
    for (const auto& [layer, count] : layers_)
        layers += (layers.empty() ? "" : ", ") +
                  strings::kObjectsOnLayer(Ask(*table, &IMorvatLayerTable::GetLayerName, layer), count);
    return strings::kWithoutGeometry(objects_.count, layers, objects_.Named());
}

} // namespace mv
