// What the records say, whatever the shapes.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/lib/names.h"
#include "sdk/land_registry.h"

#include <span>
#include <unordered_map>

namespace mv {

namespace {

// The error line for an object on one of these layers.
struct LayerLine {
    TLayerSet layers;
    const TableText& line;
};

const TableText* FirstLineFor(std::uint8_t layer, std::span<const LayerLine> lines)
{
    for (const LayerLine& candidate : lines)
        if (candidate.layers.Has(layer))
            return &candidate.line;
    return nullptr;
}

TLayerSet WithHistory(const LayersByKind& layers)
{
    return layers.buildings | layers.blocks | layers.parcels;
}

// The same for two objects of equal name and equal code.
std::string IdentityOf(const TObjectRec& rec)
{
    return static_cast<char>(rec.Code.size()) + std::string(rec.Code.Bytes()) + NameKey(rec.Name);
}

} // namespace

// No parcel is still on its way to or from the road, or without its final number. Open ones count too.
void CheckTemporaryParcels(CheckFrame& check)
{
    check.ShowStatus(strings::kCheckingTemporaryParcels);
    const LayerLine roadLines[] = {{check.Roads().abandonment, strings::kRoadAbandonmentParcel},
                                   {check.Roads().creation, strings::kRoadCreationParcel}};
    check.Walk(TLayerSet::All(), {ObjectKind::Polyline}, [&](const TObjectRec& rec, Handle handle) {
        if (rec.Code != kParcelCode)
            return;
        if (const TableText* line = FirstLineFor(rec.Layer, roadLines))
            check.Report({handle, rec.Name}, (*line)(rec.Name));
        else if (IsTemporaryParcelNo(rec.Name))
            check.Report({handle, rec.Name}, strings::kTemporaryParcel(rec.Name));
    });
}

// No two blocks and no two parcels on one active layer have the same name, wherever the other one lies.
void CheckDuplicateNames(CheckFrame& check)
{
    const LayersByKind& active = check.Active();
    const LayerLine lines[] = {{active.blocks, strings::kDuplicateBlock},
                               {active.parcels, strings::kDuplicateParcel}};
    PolygonSet objects = check.Evidence(
        active.blocks | active.parcels | check.Passive().blocks | check.Passive().parcels, Within::Drawing);
    objects.SortByName();

    Culprit previous;
    std::int32_t previousLayer = kNoLayer;
    bool previousJudged = false;
    for (const DrawingObject& object : objects) {
        const bool judged = check.Judges(object.Box());
        const bool isPair = object.rec.Layer == previousLayer && NameKey(object.Name()) == NameKey(previous.name);
        if (const TableText* line = isPair ? FirstLineFor(object.rec.Layer, lines) : nullptr) {
            if (previousJudged)
                check.Report({previous.handle, object.Name()}, (*line)(object.Name()));
            if (judged)
                check.Report({object.handle, object.Name()}, (*line)(object.Name()));
        }
        previous = object;
        previousLayer = object.rec.Layer;
        previousJudged = judged;
    }
}

// Every block, parcel and easement has a deed area, the passive ones included.
void CheckMissingDeedArea(CheckFrame& check)
{
    const TLayerSet blocks = check.Active().blocks | check.Passive().blocks;
    const TLayerSet parcels = check.Active().parcels | check.Passive().parcels;
    const TLayerSet easements = check.Active().easements | check.Passive().easements;
    const LayerLine lines[] = {{blocks, strings::kBlockWithoutDeedArea},
                               {parcels, strings::kParcelWithoutDeedArea},
                               {easements, strings::kEasementWithoutDeedArea}};
    // The sort is stable, so sorting all and then leaving out those with an area lists them as sorting only these.
    PolygonSet objects = check.Polygons(blocks | parcels | easements);
    objects.SortByName();
    for (const DrawingObject& object : objects)
        if (const TableText* line = FirstLineFor(object.rec.Layer, lines);
            line && check.IsBelow(object.rec.DeedArea))
            check.Report(object, (*line)(object.Name()));
}

// What has been made passive is no longer active, wherever its twin lies. An object is listed with its first twin
// in the check area, and alone when all its twins lie beyond it.
void CheckActivePassive(CheckFrame& check)
{
    struct Twins {
        bool any = false;
        std::optional<Culprit> judged; // the first in the check area
    };
    std::unordered_map<std::string, Twins> twinsOf; // by identity
    const PolygonSet passives = check.Evidence(WithHistory(check.Passive()), Within::Drawing);
    for (const DrawingObject& passive : passives)
        twinsOf.try_emplace(IdentityOf(passive.rec));
    for (const DrawingObject& active : check.Evidence(WithHistory(check.Active()), Within::Drawing))
        if (const auto sought = twinsOf.find(IdentityOf(active.rec)); sought != twinsOf.end()) {
            Twins& twins = sought->second;
            twins.any = true;
            if (!twins.judged && check.Judges(active.Box()))
                twins.judged = active;
        }

    for (const DrawingObject& passive : passives)
        if (const Twins& twins = twinsOf.at(IdentityOf(passive.rec)); twins.any) {
            if (check.Judges(passive.Box()))
                check.Report(passive, strings::kPassiveTwin(passive.Name()));
            if (twins.judged)
                check.Report(*twins.judged, strings::kActiveTwin(twins.judged->name));
        }
}

} // namespace mv
