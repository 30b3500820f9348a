// The host's land-registry utilities. Plain calls.
#pragma once

#include "sdk/geolib.h"
#include "sdk/owners.h"
#include "sdk/records.h"
#include "sdk/ref.h"

#include <cstdint>

namespace mv {

enum class LayerKind : std::uint8_t { Active = 0, Passive = 1 };

// Blocks lie on three layers: cadastral, zoning and land-consolidation blocks.
inline constexpr std::int32_t kBlockLayerCount = 3;

// The object code that marks a parcel.
inline constexpr char kParcelCode[] = "PARSEL";

struct IRolvexObject : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B251"};

    virtual void Show(bool zoom) noexcept = 0;
    virtual Ref<PPlinetype> GetGeometry(TObjectRec& rec) noexcept = 0;
};

// A layer that the drawing lacks gives kNoLayer and is not created.
struct IRolvexUtils : IUnknown {
    static constexpr Guid kId{"CD66BDF2-C50D-4C20-AB01-3F8F7C3ED69E"};
    static constexpr char kName[] = "ROLVEXUTILS";

    virtual std::int32_t GetParcelLayer(LayerKind kind) noexcept = 0;
    virtual std::int32_t GetBuildingLayer(LayerKind kind) noexcept = 0;
    virtual std::int32_t GetEasementLayer(LayerKind kind) noexcept = 0;
    virtual std::int32_t GetRoadAbandonmentLayer(LayerKind kind) noexcept = 0;
    virtual std::int32_t GetBlockLayer(LayerKind kind, std::int32_t index) noexcept = 0;
    virtual std::int32_t GetPointLayer(LayerKind kind) noexcept = 0;
    virtual std::int32_t GetRoadCreationLayer(LayerKind kind) noexcept = 0;
    // The handle decides; null when it names no object.
    virtual Ref<IRolvexObject> FindObject(WideView name, Handle handle) noexcept = 0;
    // Begins with "<block>/<parcel>"; empty when no application is open.
    virtual WideString GetCurrentApplication() noexcept = 0;
    virtual Ref<IMorvatMalikUtils> GetOwnerService() noexcept = 0;
    // Each is "<key>=<value>".
    virtual Ref<IRolvexStringList> GetLayerDefinitions() noexcept = 0;
    virtual std::int32_t GetDefinitionLayer(const ShortText& definition) noexcept = 0;
    virtual bool ParseLayerDefinition(const ShortText& value, ShortText& name, std::int32_t nameCapacity,
                                      ShortText& caption, std::int32_t captionCapacity, std::int32_t& color,
                                      std::int32_t& style) noexcept = 0;
    virtual bool IsShareCheckEnabled() noexcept = 0;
};

} // namespace mv
