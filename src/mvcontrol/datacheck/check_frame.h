// What all checks have in common: where their objects come from and where their findings go.
#pragma once

#include "mvcontrol/datacheck/check_error.h"
#include "mvcontrol/datacheck/object_sets.h"
#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/resources/strings.h"

#include <unordered_map>

namespace mv {

// The layers that hold each kind of land-registry object.
struct LayersByKind {
    TLayerSet parcels;
    TLayerSet blocks;
    TLayerSet buildings;
    TLayerSet easements;
    TLayerSet points;
};

// What a run looks at.
struct CheckScope {
    PDoubleRect area;
    LayersByKind active;
    LayersByKind passive;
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

// What one check works out and another of the same run would work out again.
struct RunMemory {
    std::unordered_map<Handle, ParcelTotals> parcelTotals; // by block
    std::unordered_map<Handle, TGeoPoint> interiorPoints;  // by parcel
};

// An object, as far as an error has to remember it.
struct Culprit {
    Culprit() = default;
    Culprit(Handle objectHandle, const ObjectName& objectName) : handle(objectHandle), name(objectName) {}
    Culprit(const DrawingObject& object) : Culprit(object.handle, object.Name()) {}

    Handle handle = kNoHandle;
    ObjectName name;
};

// One check's turn in a run. It ends the host's status display however the check ends.
//
// The check area chooses which objects are judged. It never hides the evidence about them, which is why that is
// loaded from a window of its own.
class CheckFrame {
public:
    CheckFrame(const CheckScope& scope, Findings& findings, RunMemory& memory, const ShortText& caption,
               std::int32_t code)
        : scope_(scope), findings_(findings), memory_(memory), caption_(caption), code_(code)
    {}

    PDoubleRect Area() const { return scope_.area; }
    const LayersByKind& Active() const { return scope_.active; }
    const LayersByKind& Passive() const { return scope_.passive; }

    // The objects to judge: those in the check area. Unless layers are given, they are the active ones.
    PolygonSet Polygons(const TLayerSet& layers) const { return {layers, Area()}; }
    PolygonSet Blocks() const { return Polygons(Active().blocks); }
    PolygonSet Parcels() const { return Polygons(Active().parcels); }
    PointSet Points() const { return {Active().points, Area()}; }
    // Those in the part of the object's box that lies in the check area.
    PolygonSet ParcelsAround(const DrawingObject& object) const;
    // Whether an object of a set loaded from beyond the area is judged, as a scan of the area would have taken it.
    bool Judges(const TDoubleRect& box) const { return !Area() || Meet(*Area(), box); }

    // The evidence.
    PolygonSet ParcelsIn(const TDoubleRect& window) const { return {Active().parcels, &window}; }
    PointSet PointsIn(const TDoubleRect& window) const { return {Active().points, &window}; }

    // The window of all that is within the tolerance.
    TDoubleRect Reach(const DrawingObject& object) const { return Grown(object.Box(), scope_.tolerance); }
    TDoubleRect Reach(const TGeoPoint3D& vertex) const { return Grown(RectAt(Plan(vertex)), scope_.tolerance); }

    void Report(const Culprit& culprit, const ShortText& text) { Report(culprit.handle, culprit.name, text); }
    void Report(Handle handle, const ShortText& name, const ShortText& text);

    // For a failure that was shown and did not end the run.
    void MarkIncomplete() { findings_.complete = false; }
    RunMemory& Memory() { return memory_; }
    void ShowStatus(const TableText& text) const;

private:
    const CheckScope& scope_;
    Findings& findings_;
    RunMemory& memory_;
    ShortText caption_;
    std::int32_t code_;
    StatusText status_;
};

} // namespace mv
