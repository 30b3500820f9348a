// A drawing in memory. Its objects are only ever added, or moved into a block definition, so a handle stays good.
#pragma once

#include "host/drawing/layer_table.h"
#include "host/drawing/object.h"
#include "host/drawing/spatial_index.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mv::host {

struct Block {
    std::string name;
    TGeoPoint base{};
    std::vector<Handle> members;
    TDoubleRect extent = EmptyDoubleRect;
};

struct Item {
    std::string name;
    std::string value;
};

// The one that the file names for its coordinates: its row of the file's table of systems, and what that says.
struct CoordinateSystem {
    std::int64_t id = 0; // of the row
    std::string name;    // as GDAL gives it, or else as the row does
    std::string rowName;
    std::string organization;
    std::int64_t organizationCode = 0;
    std::string definition;
    std::string description;
    bool readable = true; // false when the file has no such row, or its definition cannot be read
    bool geographic = false;
    bool metres = true; // of a system that is not geographic
};

// By the code that an organization gives it, or else by its definition.
bool SameSystem(const std::optional<CoordinateSystem>& a, const std::optional<CoordinateSystem>& b);
// For the user: "TUREF / TM30 (EPSG:5254)", "tanımsız", …
std::string Described(const std::optional<CoordinateSystem>& system);

struct StoredDrawing;

class Drawing {
public:
    // Empty, and without a file.
    Drawing();
    Drawing(Drawing&&) noexcept;
    Drawing& operator=(Drawing&&) noexcept;
    ~Drawing();

    // All four throw an Error that names the file, and then leave the drawing and the file as they were.
    static Drawing Open(std::string_view path);
    // That of a drawing file, whose objects are not read.
    static std::optional<CoordinateSystem> SystemOf(std::string_view path);
    // An empty drawing that is to be saved there. Nothing is written before it is saved, and then a file that was
    // there is kept as .BAK; a path that could not be saved to is refused at once.
    static Drawing Create(std::string_view path);
    // Neither replaces the drawing's own file when another program has saved over it since it was read or last
    // saved: that work would be lost.
    void Save();
    void SaveAs(std::string_view path);
    // Whether saving there would be refused for that.
    bool ReplacedElsewhere(std::string_view path) const;
    // Saves there all the same, and keeps what the other program saved as .BAK.
    void SaveOver(std::string_view path);

    // Absolute; empty when the drawing has no file and is to have none yet.
    const std::string& Path() const { return path_; }
    bool Modified() const { return modified_; }

    // The members of blocks are counted too.
    Handle Count() const { return static_cast<Handle>(objects_.size()); }
    bool Has(Handle handle) const { return handle >= 0 && handle < Count(); }
    // Throws when there is no such object.
    const Object& operator[](Handle handle) const;
    // Empty when nothing is drawn.
    const TDoubleRect& Extent() const;
    // Fills `found` with the objects whose extent touches the area, in handle order, without members of blocks.
    void Find(const Query& query, std::vector<Handle>& found) const;
    Handle Add(Object object);

    const LayerTable& Layers() const { return layers_; }
    // Creates the layer when it is missing.
    std::int32_t RequireLayer(const ShortText& name, const LayerLook& look = {});
    void SetLayerLook(std::int32_t layer, const LayerLook& look);

    const std::vector<Block>& Blocks() const { return blocks_; }
    // A name that is in use is an error.
    void DefineBlock(std::string_view name, const TGeoPoint& base, std::span<const Handle> members);
    // What a block reference shows, where it shows it. There is no further reference among it.
    std::vector<Object> Explode(const Object& reference) const;
    // The object's extent, or that of what it shows when it is a block reference.
    TDoubleRect ExtentOf(const Object& object) const;

    const std::vector<std::string>& Groups() const { return groups_; }
    // The objects added from now on join that group; an empty name ends it.
    void SetGroup(std::string_view name);

    // Nothing when the file names none, or has none of its own yet.
    const std::optional<CoordinateSystem>& System() const { return system_; }
    // Only before the drawing has a file: then the file has it, and keeps it. Without one, or with one that cannot
    // be read, the file is written with the undefined system of coordinates that are not degrees.
    void SetSystem(std::optional<CoordinateSystem> system);
    bool HasFile() const;

    const std::vector<Item>& Items() const { return items_; }
    // Empty when there is no such item.
    std::string_view ItemValue(std::string_view name) const;
    double Scale() const;

private:
    friend class DrawingReader;

    const Block* FindBlock(std::string_view name) const;
    std::int32_t RequireBlock(std::string_view name, const TGeoPoint& base = {});
    std::int32_t RequireGroup(std::string_view name);
    void Enlist(Handle handle, std::int32_t block);
    void Index(Handle handle);
    void Write(std::string_view path, bool keepBackup, bool overOtherWork = false);

    std::string path_;
    std::unique_ptr<StoredDrawing> stored_;
    bool modified_ = false;
    bool replacesOtherFile_ = false; // until it is first saved

    std::deque<Object> objects_;
    LayerTable layers_;
    std::vector<Block> blocks_;
    std::unordered_map<std::string, std::int32_t> blockNumbers_; // by folded name
    std::vector<std::string> groups_;
    std::unordered_map<std::string, std::int32_t> groupNumbers_;
    std::int32_t group_ = kNoGroup;
    std::vector<Item> items_;
    std::optional<CoordinateSystem> system_;

    mutable SpatialIndex index_;
    mutable std::optional<TDoubleRect> extent_;
};

} // namespace mv::host
