// Where to check. Whatever the user chooses becomes one rectangle.
#pragma once

#include "sdk/records.h"

#include <optional>
#include <string_view>

namespace mv {

// A picked region, the whole drawing, or the block of the current application. Nothing when the user cancels, or
// when the application names no block or one that is not on `blockLayers`, which the user is told.
std::optional<TDoubleRect> SelectCheckArea(const TLayerSet& blockLayers);

// The box of the first block of that name, which the host then marks.
std::optional<TDoubleRect> FindApplicationBlock(std::string_view blockName, const TLayerSet& blockLayers);

// What two rectangles have in common; a missing one sets no bounds. Nothing when they are apart or both missing.
std::optional<TDoubleRect> ClipRect(PDoubleRect a, PDoubleRect b);

} // namespace mv
