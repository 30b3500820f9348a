#pragma once

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/interfaced_object.h"
#include "sdk/file_scan.h"
#include "sdk/host.h"

#include <string>

namespace mv {

// The whole name of the object that a record stands for, of which the record holds only what fits; from a host
// that keeps no more, the record's own.
std::string WholeName(const TObjectRec& rec);

// Gathers copies of a drawing file's points and polylines while the host scans it, and the file's layers.
class TMvzScanRemoveDuplObj final : public Interfaced<IMvzScanCallBack> {
public:
    // `layers` has to outlive the scan.
    TMvzScanRemoveDuplObj(ObjectTypes types, TLayerListEx& layers, Ref<IPolylineCollection> collection)
        : types_(types), layers_(layers), collection_(std::move(collection))
    {}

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
    ObjectTypes types_;
    TLayerListEx& layers_;
    Ref<IPolylineCollection> collection_;
    Ref<IMorvat3> names_ = GetHostApi3(); // null when the records' names are all that the host keeps
};

} // namespace mv
