// Small operations on the host's current drawing.
#pragma once

#include "sdk/host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

inline constexpr std::int16_t kPlainLine = 0;

// Also the handle that the next object will get.
std::int32_t GetObjectCount();
void AddTwoPointObject(const TGeoPoint& from, const TGeoPoint& to, std::int32_t layer);

// The colour and the style count only when the layer has to be created.
std::uint8_t RequireLayer(const ShortText& name, std::int32_t color, std::int32_t style = kPlainLine);
Ref<IMorvatLayerTable> GetLayerTable();
Ref<IPolylineCollection> NewObjectCollection();

// Empty when the drawing has no file.
std::string GetProjectFile();

// The block number of "<block>/<parcel>"; empty when there is no slash.
WideString SplitAtSlash(WideView text);
// A final number has only digits and "/".
bool IsTemporaryParcelNo(const ShortText& number);

namespace Morvat3 {

// The host's folder, or the folder `sub` in it, with a final backslash.
std::string GetHostFolder(std::string_view sub);
// In layer order. `allAtOnce` asks the host for one joined text instead of each layer.
std::vector<std::string> GetLayerNames(bool allAtOnce);

struct TerrainHit {
    float z;
    TObjectRec triangle;
};

// The first terrain triangle that holds the point, and its height there.
std::optional<TerrainHit> FindObjectAtPoint(const TGeoPoint& point);

} // namespace Morvat3

} // namespace mv
