/*
 * Does the scanning that application checks share. The constructor looks for the boundary, then a
 * derived check calls ScanParcels with its own handler and fills its lists there. What cannot be
 * counted is noted by reason on the way, and a scan that fails throws from Scan.
 */
#include "mvcontrol/appcheck/checks/control_base.h"

#include "mvcontrol/appcheck/scan/project_metadata.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/resources/strings.h"

#include <algorithm>

namespace mv {

namespace {

constexpr char kBoundaryLayer[] = "UYG_SINIR";

} // namespace

bool HasGeometry(const ScannedObject& object)
{
    // The pointer is tested first, as a NULL geometry cannot be asked for its count.
    return object.Geometry && Ask(*object.Geometry, &PPlinetype::GetCount) > 0;
}

Pline CopyGeometry(const ScannedObject& object)
{
    Pline copy;
    AssignGeometry(object.Geometry, copy.Get());
    return copy;
}

TAppControlFuncBase::TAppControlFuncBase(const ShortText& projectPath)
    : projectPath_(projectPath), registration_(GetHostObject<ITescil>())
{
    Scan(kBoundaryLayer, [this](const ScannedObject& object) { BoundaryHandler(object); });
    // ScanParcels starts from this copy, so a repeated scan keeps the boundaries and does not add
    // the parcels twice.
    boundariesWithoutGeometry_ = withoutGeometry_;
}

Registrar TAppControlFuncBase::NewRegistrar() const
{
    return {registration_, GetMDBFileName(projectPath_), OperationNumber::Of(ProjectMetadataXml())};
}

std::optional<std::string> TAppControlFuncBase::MetadataFault() const
{
    return mv::MetadataFault(ProjectMetadataXml());
}

void TAppControlFuncBase::ScanParcels(const TParcelEvent& onParcel)
{
    withoutRow_ = {};
    ofOtherType_ = {};
    withoutGeometry_ = boundariesWithoutGeometry_;
    Scan(Concat(kActiveParcelLayer, "+", kPassiveParcelLayer), [&](const ScannedObject& object) {
        // Tested before the geometry, so that other objects on these layers are not reported as
        // parcels without a shape.
        if (object.Rec.Code != kParcelCode)
            return;
        if (!HasGeometry(object))
            return PassOverWithoutGeometry(object);
        // The parcel is noted but still handed on, so handlers must expect empty ParselData.
        if (object.ParselData.IsEmpty())
            withoutRow_.Add(object.Rec.Name.Utf8());
        onParcel(object);
    });
}

void TAppControlFuncBase::PassOverForType(const ScannedObject& parcel)
{
    // A parcel without a row has no type to read, and ScanParcels has already noted it.
    if (!parcel.ParselData.IsEmpty() && TypeOf(parcel) != ParcelType::PublicUse)
        ofOtherType_.Add(parcel.Rec.Name.Utf8());
}

void TAppControlFuncBase::PassOverWithoutGeometry(const ScannedObject& object)
{
    withoutGeometry_.Add(object.LayerName.Utf8(), object.Rec.Name.Utf8(), object.Number);
}

void TAppControlFuncBase::Scan(const ShortText& layerFilter, TParcelEvent handler)
{
    if (!iterator_.ScanFile(projectPath_, layerFilter, {ObjectKind::Polyline}, std::move(handler)))
        throw ScanFailed(strings::kProjectScanFailed(projectPath_));
}

void TAppControlFuncBase::BoundaryHandler(const ScannedObject& object)
{
    if (!SameAsciiText(object.LayerName.Bytes(), kBoundaryLayer))
        return;
    // The first boundary with a geometry is kept and later ones are ignored, but each one without
    // a geometry is noted, even after a boundary was found.
    if (!HasGeometry(object))
        PassOverWithoutGeometry(object);
    else if (!boundary_)
        boundary_ = CopyGeometry(object);
}

} // namespace mv
