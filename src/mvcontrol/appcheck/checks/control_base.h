#pragma once

#include "mvcontrol/appcheck/checks/parcel_list.h"
#include "mvcontrol/appcheck/checks/registrar.h"
#include "mvcontrol/appcheck/scan/project_iterator.h"
#include "mvcontrol/lib/first_few.h"
#include "mvcontrol/lib/pline.h"
#include "mvcontrol/lib/without_geometry.h"

#include <optional>

namespace mv {

inline constexpr char kActiveParcelLayer[] = "PARSEL";
inline constexpr char kPassiveParcelLayer[] = "PASIF_PARSEL";

// The values of PARSELTIP. An interim parcel was both made and replaced within the application.
enum class ParcelType : std::int32_t { New = 1, Old = 2, Interim = 3, PublicUse = 5 };

inline ParcelType TypeOf(const ScannedObject& parcel)
{
    return static_cast<ParcelType>(parcel.Integer("PARSELTIP"));
}

inline bool IsNewActiveParcel(const ScannedObject& parcel)
{
    return parcel.LayerName == kActiveParcelLayer && TypeOf(parcel) == ParcelType::New;
}

Pline CopyGeometry(const ScannedObject& object);

// The parcels of the drawing that a check could not count, and the first few of their keys.
using UncountedParcels = FirstFew;

// Whether the object has a vertex. A NULL or an empty geometry has none.
bool HasGeometry(const ScannedObject& object);

// A scan that failed or was stopped: its cause has been told, and the check has nothing to show for it.
class ScanFailed : public Error {
public:
    using Error::Error;
};

// What one run of an application check gathers from a project. The constructor of each check does its scans, and
// throws ScanFailed at the first that does not see every object, rather than total what it did see.
class TAppControlFuncBase {
public:
    // The parcels before the application and those after it, in the order of the drawing.
    const ParcelList& List1() const { return list1_; }
    const ParcelList& List2() const { return list2_; }
    bool CountedNothing() const { return list1_.empty() && list2_.empty(); }

    // Why the project's metadata, which then reads as empty, could not be read.
    std::optional<std::string> MetadataFault() const;

    Registrar NewRegistrar() const;

    // The parcels that the database has no row for, of the last scan of the parcel layers: nothing of theirs is
    // known but their shape.
    const UncountedParcels& WithoutRow() const { return withoutRow_; }
    // The parcels of the last scan that have a row, but of a PARSELTIP that the check does not count.
    const UncountedParcels& OfOtherType() const { return ofOtherType_; }
    // The boundaries and the parcels that the scans passed over, the parcels of the last scan only.
    const ObjectsWithoutGeometry& WithoutGeometry() const { return withoutGeometry_; }

protected:
    // Looks for the application's boundary.
    explicit TAppControlFuncBase(const ShortText& projectPath);
    ~TAppControlFuncBase() = default;

    // The handler gets the polylines of both parcel layers that have a geometry and the parcel code.
    void ScanParcels(const TParcelEvent& onParcel);
    // Of a parcel that the handler does not count for its PARSELTIP. A parcel without a row, or the public-use
    // parcel that the registration adds, is not one.
    void PassOverForType(const ScannedObject& parcel);
    void PassOverWithoutGeometry(const ScannedObject& object);

    const std::optional<Pline>& Boundary() const { return boundary_; }
    const WideString& ProjectMetadataXml() const { return iterator_.ProjectMetadataXml(); }

    ParcelList list1_;
    ParcelList list2_;

private:
    void Scan(const ShortText& layerFilter, TParcelEvent handler);
    void BoundaryHandler(const ScannedObject& object);

    ShortText projectPath_;
    Ref<ITescil> registration_;
    TMvProjectIterator iterator_;
    std::optional<Pline> boundary_;
    UncountedParcels withoutRow_;
    UncountedParcels ofOtherType_;
    ObjectsWithoutGeometry boundariesWithoutGeometry_;
    ObjectsWithoutGeometry withoutGeometry_;
};

} // namespace mv
