#pragma once

#include "sdk/records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mv::host {

// For objects that name no layer.
inline constexpr char kDefaultLayer[] = "0";

struct LayerLook {
    std::int32_t color = 7; // below 16 an index into the palette, else 0xBBGGRR
    std::int32_t style = 0;
    bool emphasised = false; // lines are drawn lineWidth pixels wide
    std::int32_t lineWidth = 1;

    friend bool operator==(const LayerLook&, const LayerLook&) = default;
};

struct Layer : LayerLook {
    std::string name;
    ShortText shortName; // as a module sees it
};

// The layers by number. Names are compared with a to z folded, and one that no layer has gives kNoLayer.
class LayerTable {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(layers_.size()); }
    bool Has(std::int32_t number) const { return number >= 0 && number < Count(); }
    // Throws when there is no such layer.
    const Layer& operator[](std::int32_t number) const;
    auto begin() const { return layers_.begin(); }
    auto end() const { return layers_.end(); }

    std::int32_t Find(std::string_view name) const;
    std::int32_t FindShort(const ShortText& name) const;

    // Creates the layer when it is missing. Throws when there is no room for it, or when its name holds a NUL,
    // which no file keeps.
    std::int32_t Require(std::string_view name, const LayerLook& look = {});
    void SetLook(std::int32_t number, const LayerLook& look);

private:
    std::vector<Layer> layers_;
};

} // namespace mv::host
