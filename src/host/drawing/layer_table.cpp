/*
 * Keeps a drawing's layers in a vector whose index is the layer's number. Names are resolved by a
 * scan from the front, and layers are only appended or overwritten in place, so a number once
 * given out keeps its layer.
 */
#include "host/drawing/layer_table.h"

#include <fmt/core.h>

#include <algorithm>

namespace mv::host {

namespace {

// When several layers match, the lowest number wins.
template <class Test> std::int32_t NumberOf(const std::vector<Layer>& layers, Test test)
{
    const auto found = std::ranges::find_if(layers, test);
    return found == layers.end() ? kNoLayer : static_cast<std::int32_t>(found - layers.begin());
}

} // namespace

const Layer& LayerTable::operator[](std::int32_t number) const
{
    if (!Has(number))
        throw Error(fmt::format("Çizimde {} numaralı tabaka yok.", number));
    return layers_[number];
}

std::int32_t LayerTable::Find(std::string_view name) const
{
    return NumberOf(layers_, [&](const Layer& layer) { return SameAsciiText(layer.name, name); });
}

std::int32_t LayerTable::FindShort(const ShortText& name) const
{
    return NumberOf(layers_,
                    [&](const Layer& layer) { return SameAsciiText(layer.shortName.Bytes(), name.Bytes()); });
}

std::int32_t LayerTable::Require(std::string_view name, const LayerLook& look)
{
    if (name.empty())
        name = kDefaultLayer;
    // A file's texts end at a NUL, and the layer would come back under a shorter name, maybe another layer's.
    if (name.find('\0') != std::string_view::npos)
        throw Error("Tabaka adında NUL karakteri olamaz.");
    // Looked up before the room is checked, so that a full table still answers for a layer it has.
    // The look of an existing layer is left alone.
    if (const std::int32_t number = Find(name); number != kNoLayer)
        return number;
    if (Count() == kLayerCount)
        throw Error(fmt::format("Bir çizimde en çok {} tabaka olabilir.", kLayerCount));
    layers_.push_back({look, std::string(name), name});
    return Count() - 1;
}

void LayerTable::SetLook(std::int32_t number, const LayerLook& look)
{
    const Layer& layer = (*this)[number];
    // The new value is built in full, names copied, before the one that `layer` refers to is
    // overwritten.
    layers_[number] = {look, layer.name, layer.shortName};
}

} // namespace mv::host
