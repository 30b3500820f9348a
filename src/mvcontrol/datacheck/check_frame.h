// What all checks have in common: where their objects come from and where their findings go.
#pragma once

#include "mvcontrol/datacheck/check_error.h"
#include "mvcontrol/datacheck/object_sets.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mv {

struct ShareLine;

// The layers that hold each kind of land-registry object.
struct LayersByKind {
    TLayerSet parcels;
    TLayerSet blocks;
    TLayerSet buildings;
    TLayerSet easements;
    TLayerSet points;
};

// The parcels on their way to or from the road. Neither holds a layer when the land registry names none.
struct RoadLayers {
    TLayerSet abandonment;
    TLayerSet creation;
};

// A layer as the land registry defines it.
struct DefinedLayer {
    std::optional<ShortText> name; // unless the definition cannot be read
    std::int32_t layer;            // in the drawing; kNoLayer when it has none
};

// What a run looks at, all that the checks know of the land registry included. An empty layer set holds no layer;
// without the land registry every layer holds every kind.
struct CheckScope {
    PDoubleRect area;
    LayersByKind active;
    LayersByKind passive;
    RoadLayers roads;
    bool shareCheckEnabled; // by the host: whether there are owner records to check
    double tolerance;
};

// What a run has come to. Finding no error says nothing about the data unless it is also complete.
struct Findings {
    ErrorList errors;
    bool complete = true;
};

// What the parcels of a block add up to, by deed and by their shapes.
struct ParcelTotals {
    double deed = 0;
    double computed = 0;
};

// What one check works out and another of the same run would work out again, or the run tells at its end.
struct RunMemory {
    std::unordered_map<Handle, ParcelTotals> parcelTotals; // by block
    std::unordered_map<Handle, TGeoPoint> interiorPoints;  // by parcel
    std::unordered_set<Handle> parcelsInBlocks;            // those that some check judged by their block
};

// An object, as far as an error has to remember it.
struct Culprit {
    Culprit() = default;
    Culprit(Handle objectHandle, const ObjectName& objectName) : handle(objectHandle), name(objectName) {}
    Culprit(const DrawingObject& object) : Culprit(object.handle, object.Name()) {}

    Handle handle = kNoHandle;
    ObjectName name;
};

// How far from what a check judges it takes the evidence about it.
enum class Within {
    Tolerance, // as far as anything within the tolerance of it: a neighbour, an overlap, the point on a corner
    Drawing,   // the whole drawing: a namesake, a twin
};

// One check's turn in a run, and the check's only way to what it reads, to the tolerance, and to the user. It ends
// the host's status display however the check ends.
//
// A check judges what lies in its area: the objects that a scan of the area takes. The evidence about them is
// taken as far as its rule reaches (`Evidence`, `ParcelsNear`, `ParcelsIn`), beyond the area too; only
// `ParcelsAround` stops at the area's edge.
class CheckFrame {
public:
    CheckFrame(const CheckScope& scope, Findings& findings, RunMemory& memory, const ShortText& caption,
               std::int32_t code)
        : scope_(scope), findings_(findings), memory_(memory), caption_(caption), code_(code)
    {}

    PDoubleRect Area() const { return scope_.area; }
    const LayersByKind& Active() const { return scope_.active; }
    const LayersByKind& Passive() const { return scope_.passive; }
    const RoadLayers& Roads() const { return scope_.roads; }
    // As the land registry defines them; nothing when it has no definitions to give.
    const std::optional<std::vector<DefinedLayer>>& DefinedLayers() const;

    // The owner records' verdict on the shares of each parcel. Nothing when there are none or their database
    // cannot be opened: that is told, and the run is incomplete. A failure to read the records once it is open is
    // thrown.
    std::optional<std::vector<ShareLine>> OwnerShares();

    // The drawing's layers, by name in layer order, and by number.
    std::vector<std::string> LayerNames() const;
    ShortText LayerName(std::uint8_t layer) const;
    std::int32_t LayerOfName(const ShortText& name) const;

    // What the check judges, as a scan of its area takes it. Unless layers are given, the active objects.
    bool Judges(const TDoubleRect& box) const { return !Area() || Meet(*Area(), box); }
    PolygonSet Polygons(const TLayerSet& layers) const { return {layers, Area()}; }
    PolygonSet Blocks() const { return Polygons(Active().blocks); }
    PolygonSet Parcels() const { return Polygons(Active().parcels); }
    PointSet Points() const { return {Active().points, Area()}; }
    // Those in the part of the object's box that lies in the check area: none beyond it, and none at all for an
    // object outside it.
    PolygonSet ParcelsAround(const DrawingObject& object) const;

    // The evidence. For a rule among the objects of some layers, one set holds both what is judged and the
    // evidence about it, and `Judges` tells them apart.
    PolygonSet Evidence(const TLayerSet& layers, Within within) const;
    // From other layers: within the tolerance of one object, or in a window.
    PolygonSet ParcelsNear(const DrawingObject& object) const { return ParcelsIn(Reach(object)); }
    PointSet PointsNear(const DrawingObject& object) const { return PointsIn(Reach(object)); }
    PolygonSet ParcelsIn(const TDoubleRect& window) const { return {Active().parcels, &window}; }
    PointSet PointsIn(const TDoubleRect& window) const { return {Active().points, &window}; }

    // Walks the objects of these layers and types in the check area as the host's scan gives them, open
    // polylines too, and hands `visit` each record with its handle.
    template <class Visit> void Walk(const TLayerSet& layers, ObjectTypes types, Visit visit) const
    {
        if (layers.Empty())
            return; // which the host would take for every layer
        ObjectScan scan(Area(), layers, types);
        for (const TObjectRec& rec : scan)
            visit(rec, scan.CurrentHandle());
    }

    // Against the run's tolerance, strictly: the tolerance itself is neither above nor below.
    bool IsAbove(double value) const { return mv::IsAbove(value, scope_.tolerance); }
    bool IsBelow(double value) const { return mv::IsBelow(value, scope_.tolerance); }
    bool SamePlace(const TGeoPoint& a, const TGeoPoint& b) const { return PointsEqual(a, b, scope_.tolerance); }

    // The window of all that is within the tolerance.
    TDoubleRect Reach(const DrawingObject& object) const { return Grown(object.Box(), scope_.tolerance); }
    TDoubleRect Reach(const TGeoPoint3D& vertex) const { return Grown(RectAt(Plan(vertex)), scope_.tolerance); }

    void Report(const Culprit& culprit, const ShortText& text) { Report(culprit.handle, culprit.name, text); }
    void Report(Handle handle, const ShortText& name, const ShortText& text);

    // For a failure that was shown and did not end the run.
    void MarkIncomplete() { findings_.complete = false; }
    // Runs `work`; what it throws is shown under `context`, leaves the run incomplete, and gives false.
    template <class Work> bool Attempt(std::string_view context, Work&& work)
    {
        const bool done = ShowingFailure(context, std::forward<Work>(work));
        if (!done)
            MarkIncomplete();
        return done;
    }
    RunMemory& Memory() { return memory_; }
    // That the parcel was judged by a block that it lies in, so that the run need not tell of it.
    void PlaceInBlock(const DrawingObject& parcel) const { memory_.parcelsInBlocks.insert(parcel.handle); }
    void ShowStatus(const TableText& text) const;

private:
    bool JudgesEverything() const;
    IMorvatLayerTable& LayerTable() const;

    const CheckScope& scope_;
    Findings& findings_;
    RunMemory& memory_;
    ShortText caption_;
    std::int32_t code_;
    mutable Ref<IMorvatLayerTable> layerTable_;
    mutable bool definitionsRead_ = false; // asked for by the first that wants them
    mutable std::optional<std::vector<DefinedLayer>> definedLayers_;
    StatusText status_;
};

} // namespace mv
