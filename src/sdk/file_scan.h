// How the host reads a drawing file that is not open to whoever asked for it.
#pragma once

#include "sdk/geolib.h"
#include "sdk/layers.h"

#include <cstdint>

namespace mv {

// IMorvat::ScanDrawingFile takes this in front of the path.
inline constexpr WideView kScanPrefix = u"@1";

// The named item that holds the project's metadata XML.
inline constexpr char kProjectMetadataItem[] = "P_MAP_PROJ";

// The layer list, the extent and the named items come before the first object, and SetExtent before
// GetFilterGeometry. A failure of any method ends the scan and is the failure of ScanDrawingFile.
struct IMvzScanCallBack : IUnknown {
    static constexpr Guid kId{"048DF156-9B43-431A-B805-5E85E34D2587"};

    // `rec` and `geometry` are valid during the call only. Layer numbers are those of SetLayerList.
    virtual Status ProcessObject(const TObjectRec& rec, PPlinetype* geometry, bool& goOn) noexcept = 0;
    virtual Status GetObjectTypes(ObjectTypes& types) noexcept = 0;
    virtual Status GetLayers(TLayerSet& layers) noexcept = 0;
    // Only objects that touch its extent are reported; null asks for all.
    virtual Status GetFilterGeometry(Ref<PPlinetype>& geometry) noexcept = 0;
    virtual Status SetLayerList(const TLayerListEx& layers, bool& goOn) noexcept = 0;
    virtual Status SetExtent(const TDoubleRect& extent) noexcept = 0;
    // `value` is `count` characters in code page 1254, and a terminating zero.
    virtual Status NamedItem(const ShortText& name, std::int32_t count, const char* value,
                             bool& handled) noexcept = 0;
    virtual Status GetOption(bool& value) noexcept = 0;
};

} // namespace mv
