#include "mvcontrol/appcheck/checks/control_base.h"

#include "mvcontrol/appcheck/scan/project_metadata.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/resources/strings.h"

namespace mv {

namespace {

constexpr char kBoundaryLayer[] = "UYG_SINIR";

} // namespace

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
    Scan(Concat(kActiveParcelLayer, "+", kPassiveParcelLayer), [&](const ScannedObject& object) {
        if (!object.Geometry || object.Rec.Code != kParcelCode)
            return;
        if (object.ParselData.IsEmpty())
            withoutRow_.Add(object.Rec.Name.Utf8());
        onParcel(object);
    });
}

void TAppControlFuncBase::Scan(const ShortText& layerFilter, TParcelEvent handler)
{
    if (!iterator_.ScanFile(projectPath_, layerFilter, {ObjectKind::Polyline}, std::move(handler)))
        throw ScanFailed(strings::kProjectScanFailed(projectPath_));
}

void TAppControlFuncBase::BoundaryHandler(const ScannedObject& object)
{
    if (!boundary_ && object.Geometry && SameAsciiText(object.LayerName.Bytes(), kBoundaryLayer))
        boundary_ = CopyGeometry(object);
}

} // namespace mv
