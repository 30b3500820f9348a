// The drawing's layers against the layer definitions of the land registry.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/text.h"
#include "platform/locale.h"

#include <unordered_set>

namespace mv {

namespace {

// A drawing need not have layers for ground control points, and may have one for the sheet index.
constexpr ShortText kControlPointLayer = "YERKONTROLNOKTASI";
constexpr ShortText kIndexLayer = "PINDEX";

using Definitions = std::vector<ShortText>;

std::optional<Definitions> LayerDefinitions()
{
    const Ref<IRolvexStringList> list = RolvexUtils() ? RolvexUtils()->GetLayerDefinitions() : nullptr;
    if (!list)
        return std::nullopt;
    Definitions definitions;
    for (const std::int32_t index : std::views::iota(0, Ask(*list, &IRolvexStringList::Count)))
        definitions.emplace_back(Ask(*list, &IRolvexStringList::Item, index));
    return definitions;
}

std::optional<ShortText> NameDefinedBy(const ShortText& definition)
{
    ShortText name;
    ShortText caption;
    std::int32_t color = 0;
    std::int32_t style = 0;
    if (!RolvexUtils()->ParseLayerDefinition(SplitAtDelimiter(definition, "=").right, name, ShortText::kCapacity,
                                             caption, ShortText::kCapacity, color, style))
        return std::nullopt;
    return name;
}

TLayerSet UndefinedLayers(IMorvatLayerTable& table)
{
    const std::optional<Definitions> definitions = LayerDefinitions();
    if (!definitions)
        return {};
    TLayerSet layers = TLayerSet::All();
    for (const ShortText& definition : *definitions)
        layers.Remove(RolvexUtils()->GetDefinitionLayer(definition));
    layers.Remove(Ask(table, &IMorvatLayerTable::LayerOfName, kIndexLayer, kReserved));
    return layers;
}

} // namespace

// Every layer that is defined exists in the drawing.
void CheckMissingLayers(CheckFrame& check)
{
    check.ShowStatus(strings::kCheckingMissingLayers);
    std::unordered_set<std::string> present;
    for (const std::string& name : Morvat3::GetLayerNames(false))
        present.insert(platform::CaseBlindKey(name));

    for (const ShortText& definition : LayerDefinitions().value_or(Definitions()))
        if (const auto name = NameDefinedBy(definition);
            name && !name->Contains(kControlPointLayer) && !present.contains(platform::CaseBlindKey(name->Utf8())))
            check.Report(Culprit(), *name);
}

// Every object, of whatever type, lies on a layer that is defined.
void CheckUndefinedQuality(CheckFrame& check)
{
    check.ShowStatus(strings::kCheckingUndefinedQuality);
    const Ref<IMorvatLayerTable> table = GetLayerTable();
    const TLayerSet undefined = UndefinedLayers(*table);
    if (undefined.Empty())
        return; // which a scan would take for every layer

    ObjectScan objects(check.Area(), undefined, kEveryType);
    for (const TObjectRec& rec : objects) {
        const ShortText layer = Ask(*table, &IMorvatLayerTable::GetLayerName, rec.Layer);
        const ShortText description = ObjectDescription(rec);
        check.Report(objects.CurrentHandle(), description, strings::kObjectOnUndefinedLayer(layer, description));
    }
}

} // namespace mv
