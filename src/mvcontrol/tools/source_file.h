#pragma once

#include "mvcontrol/lib/pline.h"
#include "sdk/layers.h"

#include <array>
#include <optional>
#include <string>

namespace mv {

// The objects of a drawing file, read through the host in order to be copied into the current drawing.
class SourceFile {
public:
    // Throws, naming the file, when it cannot be read.
    SourceFile(const std::string& path, ObjectTypes types);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    std::int32_t Count() const { return Ask(*objects_, &IPolylineCollection::GetCount); }
    // Refills `geometry`.
    TObjectRec Read(std::int32_t index, Pline& geometry) const;
    // The current drawing's namesake of a layer of the file, which is created when it is first asked for.
    std::uint8_t TargetLayer(std::uint8_t layer);

private:
    TLayerListEx layers_;
    std::array<std::optional<std::uint8_t>, kLayerCount> targetLayers_;
    Ref<IPolylineCollection> objects_;
};

} // namespace mv
