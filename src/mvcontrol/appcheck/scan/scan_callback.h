#pragma once

#include "mvcontrol/appcheck/scan/scan_database.h"
#include "mvcontrol/appcheck/scan/scanned_object.h"
#include "mvcontrol/lib/interfaced_object.h"
#include "sdk/host.h"

#include <array>
#include <optional>

namespace mv {

// Filters the objects of one scan by type and layer, and hands each to the handler with its database rows.
class TMvzScanCallBack final : public Interfaced<IMvzScanCallBack> {
public:
    // The filter is layer names joined by "+".
    TMvzScanCallBack(const ShortText& projectPath, const ShortText& layerFilter, ObjectTypes typeSet,
                     TParcelEvent onParcel);

    // The database opened, and neither the user nor a failure has kept an object or a row from the handler.
    bool Complete() const { return complete_ && !database_.OwnersFailed(); }
    const WideString& ProjectMetadataXml() const { return projectMetadataXml_; }

    Status ProcessObject(const TObjectRec& rec, PPlinetype* geometry, bool& goOn) noexcept override;
    Status GetObjectTypes(ObjectTypes& types) noexcept override;
    Status GetLayers(TLayerSet& layers) noexcept override;
    Status GetFilterGeometry(Ref<PPlinetype>& geometry) noexcept override;
    Status SetLayerList(const TLayerListEx& layers, bool& goOn) noexcept override;
    Status SetExtent(const TDoubleRect& extent) noexcept override;
    Status NamedItem(const ShortText& name, std::int32_t count, const char* value,
                     bool& handled) noexcept override;
    Status GetOption(bool& value) noexcept override;

private:
    void HandOver(const TObjectRec& rec, PPlinetype* geometry);
    void KeepMetadata(const char* xml);

    ShortText layerFilter_;
    ObjectTypes typeSet_;
    TParcelEvent onParcel_;
    Ref<IMorvatUserBreak> userBreak_;
    ScanDatabase database_;
    bool scanDatabaseOpen_;
    bool complete_;
    std::int32_t objectsSeen_ = 0;

    // By number, the names of the layers that pass the filter.
    std::array<std::optional<ShortText>, kLayerCount> wantedLayers_;
    TDoubleRect scanFileExtent_ = EmptyDoubleRect;
    WideString projectMetadataXml_;
};

} // namespace mv
