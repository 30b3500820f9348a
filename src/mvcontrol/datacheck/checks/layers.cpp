// The drawing's layers against the layer definitions of the land registry.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/lib/names.h"

#include <unordered_set>

namespace mv {

namespace {

// A drawing need not have layers for ground control points, and may have one for the sheet index.
constexpr ShortText kControlPointLayer = "YERKONTROLNOKTASI";
constexpr ShortText kIndexLayer = "PINDEX";

TLayerSet UndefinedLayers(const CheckFrame& check)
{
    if (!check.DefinedLayers())
        return {};
    TLayerSet layers = TLayerSet::All();
    for (const DefinedLayer& defined : *check.DefinedLayers())
        layers.Remove(defined.layer);
    layers.Remove(check.LayerOfName(kIndexLayer));
    return layers;
}

} // namespace

// Every layer that is defined exists in the drawing.
void CheckMissingLayers(CheckFrame& check)
{
    check.ShowStatus(strings::kCheckingMissingLayers);
    std::unordered_set<std::string> present;
    for (const std::string& name : check.LayerNames())
        present.insert(NameKey(name));

    for (const DefinedLayer& defined : check.DefinedLayers().value_or(std::vector<DefinedLayer>()))
        if (const std::optional<ShortText>& name = defined.name;
            name && !name->Contains(kControlPointLayer) && !present.contains(NameKey(*name)))
            check.Report(Culprit(), *name);
}

// Every object, of whatever type, lies on a layer that is defined.
void CheckUndefinedQuality(CheckFrame& check)
{
    check.ShowStatus(strings::kCheckingUndefinedQuality);
    check.Walk(UndefinedLayers(check), kEveryType, [&](const TObjectRec& rec, Handle handle) {
        const ShortText layer = check.LayerName(rec.Layer);
        const ShortText description = ObjectDescription(rec);
        check.Report(handle, description, strings::kObjectOnUndefinedLayer(layer, description));
    });
}

} // namespace mv
