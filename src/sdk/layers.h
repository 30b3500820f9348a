// The host's layers.
#pragma once

#include "sdk/records.h"
#include "sdk/ref.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace mv {

// A colour below 16 is an index into the host's palette; any other is 0xBBGGRR.
struct IMorvatLayer : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B210"};

    virtual Status GetStyle(std::int32_t& style) noexcept = 0;
    virtual Status GetColor(std::int32_t& color) noexcept = 0;
    virtual Status GetName(ShortText& name) noexcept = 0;
};

// The layers of a drawing file by number; null where the file has none.
struct TLayerListEx {
    std::byte Host0[13]{};
    std::array<Ref<IMorvatLayer>, kLayerCount> Layers;
};

// Names are looked up with a to z folded, and a name that no layer has gives kNoLayer.
struct IMorvatLayerTable : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B211"};

    virtual Status GetCount(std::int32_t& count) noexcept = 0;
    virtual Status ReadLayer(std::int32_t index, TMorvatLayerRec& rec) noexcept = 0;
    virtual Status WriteLayer(std::int32_t index, const TMorvatLayerRec& rec) noexcept = 0;
    virtual Status GetLayer(std::int32_t index, Ref<IMorvatLayer>& layer) noexcept = 0;
    virtual Status LayerOfName(const ShortText& name, std::int32_t reserved, std::int32_t& layer) noexcept = 0;
    // The filter is a name pattern such as "YOL_ORTA*".
    virtual Status GetLayerSet(const ShortText& filter, TLayerSet& layers) noexcept = 0;
    // Where terrain triangles are looked for.
    virtual Status GetSearchLayers(TLayerSet& layers) noexcept = 0;
    virtual Status GetLayerName(std::int32_t layer, ShortText& name) noexcept = 0;
    virtual Status FindLayer(const ShortText& name, std::int32_t lastIndex, std::int32_t reserved1,
                             std::int32_t reserved2, std::int32_t& index) noexcept = 0;
    // Each name is followed by ";".
    virtual Status GetAllNames(std::int32_t reserved1, std::int32_t reserved2, WideString& names) noexcept = 0;
};

} // namespace mv
