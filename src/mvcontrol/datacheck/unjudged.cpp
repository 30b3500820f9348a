/*
 * Works out which layers a set of kind bits stands for, scans them and warns of what the checks
 * left out. The three tellers share the layer lookup, and each returns false without a message
 * when there is nothing to tell. The one about parcels relies on the handles that the run has
 * gathered in its memory, so it has to come after the checks.
 */
#include "mvcontrol/datacheck/unjudged.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/lib/first_few.h"
#include "mvcontrol/lib/pline.h"
#include "mvcontrol/lib/without_geometry.h"

namespace mv {

namespace {

struct KindName {
    looked::Kind kind;
    const TableText& name;
};

// The order here is the order in which the missing kinds are named in the warning.
constexpr KindName kKindNames[] = {
    {looked::Parcels, strings::kParcelKinds},     {looked::Blocks, strings::kBlockKinds},
    {looked::Buildings, strings::kBuildingKinds}, {looked::Easements, strings::kEasementKinds},
    {looked::Points, strings::kPointKinds},       {looked::Anything, strings::kAnyKind},
};

// Unites the layers of each kind whose bit is set. Anything has no layers of its own here, so the
// overload for a scope deals with it first.
TLayerSet LayersOf(const LayersByKind& layers, std::uint16_t kinds)
{
    TLayerSet set;
    for (const auto& [kind, of] : {std::pair(looked::Parcels, layers.parcels),
                                   {looked::Blocks, layers.blocks},
                                   {looked::Buildings, layers.buildings},
                                   {looked::Easements, layers.easements},
                                   {looked::Points, layers.points}})
        if (kinds & kind)
            set = set | of;
    return set;
}

TLayerSet LayersOf(const CheckScope& scope, std::uint16_t kinds)
{
    // Goes beyond the scope's own layers, active and passive alike.
    if (kinds & looked::Anything)
        return TLayerSet::All();
    const TLayerSet active = LayersOf(scope.active, kinds);
    return kinds & looked::PassiveToo ? active | LayersOf(scope.passive, kinds) : active;
}

// An object that has no name is known by its place among the drawing's records.
std::string Named(const TObjectRec& rec, Handle handle)
{
    return rec.Name.empty() ? strings::kObjectPlace(handle + 1) : rec.Name.Utf8();
}

// As the checks take them: of the polylines, only the closed ones.
bool HoldsAny(PDoubleRect area, const TLayerSet& layers, std::uint16_t kind)
{
    if (layers.Empty())
        return false;
    // Only a scan for polylines alone is filtered for closed ones below; under Anything an open
    // polyline counts as well.
    const ObjectTypes types = kind == looked::Anything ? kEveryType
                              : kind == looked::Points ? ObjectTypes{ObjectKind::Point}
                                                       : ObjectTypes{ObjectKind::Polyline};
    ObjectScan scan(area, layers, types);
    for (const TObjectRec& rec : scan)
        if (types != ObjectTypes{ObjectKind::Polyline} || IsClosedPolyline(rec))
            return true;
    return false;
}

} // namespace

bool TellObjectsWithoutGeometry(const CheckScope& scope, std::uint16_t kinds)
{
    const TLayerSet layers = LayersOf(scope, kinds);
    // Must come before the scan, because the host would take an empty layer set for every layer.
    if (layers.Empty())
        return false;
    const Ref<IMorvatLayerTable> table = GetLayerTable();
    ObjectsWithoutGeometry objects;
    ObjectScan scan(nullptr, layers, kEveryType); // only a scan of no area finds what lies nowhere
    for (const TObjectRec& rec : scan)
        if (IsEmpty(rec.Extent))
            objects.Add(Ask(*table, &IMorvatLayerTable::GetLayerName, rec.Layer).Utf8(), rec.Name.Utf8(),
                        scan.CurrentHandle() + 1);
    if (objects.Empty())
        return false;
    UtilityMessageDlg(MessageKind::Warning, objects.Told());
    return true;
}

bool TellParcelsInNoBlock(const CheckScope& scope, const RunMemory& memory)
{
    FirstFew parcels;
    // The same guard as above: without parcel layers the scan would run over every layer and
    // report foreign polylines as parcels.
    if (scope.active.parcels.Empty())
        return false;
    ObjectScan scan(scope.area, scope.active.parcels, {ObjectKind::Polyline}); // the parcels that the checks judge
    for (const TObjectRec& rec : scan)
        if (const Handle handle = scan.CurrentHandle();
            IsClosedPolyline(rec) && !memory.parcelsInBlocks.contains(handle))
            parcels.Add(Named(rec, handle));
    if (parcels.Empty())
        return false;
    UtilityMessageDlg(MessageKind::Warning, strings::kParcelsInNoBlock(parcels.count, parcels.Named()));
    return true;
}

bool TellNothingToCheck(const CheckScope& scope, std::uint16_t kinds)
{
    // Every drawing has layers, so that only the checks of objects can have had nothing to look at.
    kinds &= static_cast<std::uint16_t>(~looked::LayerTable);
    std::string missing;
    for (const auto& [kind, name] : kKindNames) {
        if (!(kinds & kind))
            continue;
        // The passive bit is passed on with each single kind, so Parcels with PassiveToo looks at
        // the active and the passive parcel layers. One object of one kind is enough to end the
        // search without a message.
        if (HoldsAny(scope.area, LayersOf(scope, kind | (kinds & looked::PassiveToo)), kind))
            return false;
        missing += (missing.empty() ? "" : ", ") + name();
    }
    // Nothing was asked for but the layer table, or no kind at all.
    if (missing.empty())
        return false;
    UtilityMessageDlg(MessageKind::Warning, strings::kNothingToCheck(missing));
    return true;
}

} // namespace mv
