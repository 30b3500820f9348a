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

void ObjectsWithoutGeometry::Add(const ScannedObject& object)
{
    const std::string name = object.Rec.Name.Utf8();
    objects_.Add(name.empty() ? strings::kObjectNumber(object.Number) : name);
    const std::string layer = object.LayerName.Utf8();
    const auto same = std::ranges::find(layers_, layer, &std::pair<std::string, int>::first);
    if (same == layers_.end())
        layers_.emplace_back(layer, 1);
    else
        ++same->second;
}

std::string ObjectsWithoutGeometry::Layers() const
{
    std::string text;
    for (const auto& [layer, count] : layers_)
        text += (text.empty() ? "" : ", ") + strings::kObjectsOfLayer(layer, count);
    return text;
}

bool HasGeometry(const ScannedObject& object)
{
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
        if (object.Rec.Code != kParcelCode)
            return;
        if (!HasGeometry(object))
            return withoutGeometry_.Add(object);
        if (object.ParselData.IsEmpty())
            withoutRow_.Add(object.Rec.Name.Utf8());
        onParcel(object);
    });
}

void TAppControlFuncBase::PassOverForType(const ScannedObject& parcel)
{
    if (!parcel.ParselData.IsEmpty() && TypeOf(parcel) != ParcelType::PublicUse)
        ofOtherType_.Add(parcel.Rec.Name.Utf8());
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
    if (!HasGeometry(object))
        withoutGeometry_.Add(object);
    else if (!boundary_)
        boundary_ = CopyGeometry(object);
}

} // namespace mv
