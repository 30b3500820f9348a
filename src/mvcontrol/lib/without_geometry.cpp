#include "mvcontrol/lib/without_geometry.h"

#include "mvcontrol/resources/strings.h"

#include <algorithm>

namespace mv {

void ObjectsWithoutGeometry::Add(const std::string& layer, const std::string& name, std::int64_t place)
{
    objects_.Add(name.empty() ? strings::kObjectPlace(place) : name);
    const auto same = std::ranges::find(layers_, layer, &std::pair<std::string, int>::first);
    if (same == layers_.end())
        layers_.emplace_back(layer, 1);
    else
        ++same->second;
}

std::string ObjectsWithoutGeometry::Told() const
{
    std::string layers;
    for (const auto& [layer, count] : layers_)
        layers += (layers.empty() ? "" : ", ") + strings::kObjectsOfLayer(layer, count);
    return strings::kObjectsWithoutGeometry(objects_.count, layers, objects_.Named());
}

} // namespace mv
