// A drawing and its file. Saving copies the file and adds what is new to the copy, so that whatever the host has
// no use for, or no room for in its records, stays as it was.
#pragma once

#include "host/drawing/drawing.h"
#include "host/drawing/file/safe_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::host {

namespace table {

inline constexpr char kObjects[] = "objects";
inline constexpr char kLayers[] = "layers";
inline constexpr char kItems[] = "items";
inline constexpr char kBlockBases[] = "block_bases";

} // namespace table

using RowId = std::int64_t;

// How much of a drawing its file holds: always the first objects, the first layers and the first blocks.
struct StoredDrawing {
    struct LayerRow {
        RowId id;
        LayerLook look;
    };

    std::optional<HeldFile> file;
    std::vector<RowId> objects;
    std::vector<LayerRow> layers;
    std::size_t blockCount = 0;
};

Drawing ReadDrawing(const std::string& path);
// Of the file's objects, without reading them.
std::optional<CoordinateSystem> ReadSystem(const std::string& path);
// Refuses, and writes nothing, when `expected` is given and another file has taken its place at the path.
StoredDrawing WriteDrawing(const Drawing& drawing, const StoredDrawing& stored, const std::string& path,
                           bool keepBackup, const HeldFile* expected);

// A finite number that was stored as text, with a decimal point or comma.
std::optional<double> StoredNumber(std::string_view text);
// A whole number that was stored as text; exactly so when it is written in digits.
std::optional<std::int64_t> StoredWhole(std::string_view text);

} // namespace mv::host
