/*
 * Keeps a drawing in memory: objects found by handle, with layers, blocks, groups and named items,
 * plus the stored state of its file. Saving in its several forms ends in Write, which updates the
 * path and the flags only after the file is written. Add completes an object, indexes it and
 * widens the extent if that is already known. Members of a block stay among the objects but are
 * left out of Extent and Find, as they show only through references to the block.
 */
#include "host/drawing/drawing.h"

#include "host/drawing/file/safe_file.h"
#include "host/drawing/file/storage.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <algorithm>

namespace mv::host {

namespace {

// Dereferences the reference's inscription, so callers must make sure that there is one.
Placement PlacementOf(const Object& reference, const Block& block)
{
    const Inscription& how = *reference.inscription;
    return {block.base, Plan(reference.position), how.angle, how.scaleX, how.scaleY};
}

bool HasOwnCode(const CoordinateSystem& system)
{
    return !system.organization.empty() && !SameAsciiText(system.organization, "NONE") &&
           system.organizationCode > 0;
}

} // namespace

// Two drawings without a system agree, but one without and one with do not.
bool SameSystem(const std::optional<CoordinateSystem>& a, const std::optional<CoordinateSystem>& b)
{
    if (!a || !b)
        return !a && !b;
    if (a->readable != b->readable)
        return false;
    // Codes outrank wording: "EPSG" 4326 and "epsg" 4326 are the same system even if their
    // definitions are written differently.
    if (a->readable && HasOwnCode(*a) && HasOwnCode(*b))
        return SameAsciiText(a->organization, b->organization) && a->organizationCode == b->organizationCode;
    // Reached when at least one side has no usable code. Unreadable systems must also share their
    // id, as the definition alone does not settle it.
    return a->definition == b->definition && (a->readable || a->id == b->id);
}

std::string Described(const std::optional<CoordinateSystem>& system)
{
    if (!system)
        return "tanımsız";
    if (!system->readable)
        return fmt::format("tanımı okunamayan {} numaralı sistem", system->id);
    if (HasOwnCode(*system))
        return fmt::format("{} ({}:{})", system->name, system->organization, system->organizationCode);
    return fmt::format("{} ({} numaralı)", system->name, system->id);
}

Drawing::Drawing() : stored_(std::make_unique<StoredDrawing>()) {}
// stored_ moves along, so a drawing that was moved from has none and may only be assigned to or
// destroyed.
Drawing::Drawing(Drawing&&) noexcept = default;
Drawing& Drawing::operator=(Drawing&&) noexcept = default;
Drawing::~Drawing() = default;

// The try block spans the whole function, so a failure in expanding the name is reported too, with
// the path as the caller wrote it.
Drawing Drawing::Open(std::string_view path)
try {
    return ReadDrawing(platform::ExpandFileName(path));
} catch (const std::exception& failure) {
    throw Error(fmt::format("{} açılamadı: {}", path, failure.what()));
}

std::optional<CoordinateSystem> Drawing::SystemOf(std::string_view path)
try {
    return ReadSystem(platform::ExpandFileName(path));
} catch (const std::exception& failure) {
    throw Error(fmt::format("{} açılamadı: {}", path, failure.what()));
}

Drawing Drawing::Create(std::string_view path)
{
    if (path.empty())
        throw Error("Çizimin dosya adı yok.");
    Drawing drawing;
    try {
        drawing.path_ = platform::ExpandFileName(path);
        // Made and dropped at once: if it throws, the failure shows now and not at the first save,
        // after the work is done.
        const Replacement trial(drawing.path_);
    } catch (const std::exception& failure) {
        throw Error(fmt::format("{} kaydedilemedi: {}", path, failure.what()));
    }
    // Makes the first write to this path ask for a backup; Write clears the flag once it succeeds.
    drawing.replacesOtherFile_ = true;
    return drawing;
}

void Drawing::Save()
{
    SaveAs(path_);
}

void Drawing::SaveAs(std::string_view path)
{
    Write(path, false);
}

// False for an empty path, for a drawing without a file and for a path other than its own.
bool Drawing::ReplacedElsewhere(std::string_view path) const
{
    return !path.empty() && stored_->file && platform::ExpandFileName(path) == path_ &&
           stored_->file->ReplacedAt(path_);
}

// Goes ahead without naming an expected file and asks for a backup of what is there.
void Drawing::SaveOver(std::string_view path)
{
    Write(path, false, true);
}

void Drawing::Write(std::string_view path, bool keepBackup, bool overOtherWork)
{
    if (path.empty())
        throw Error("Çizimin dosya adı yok.");
    try {
        std::string fullPath = platform::ExpandFileName(path);
        const bool ownFile = fullPath == path_ && stored_->file;
        // The held file is passed along only when the drawing goes back to its own path and the
        // caller has not chosen to write over other work; otherwise it is null.
        const HeldFile* const expected = ownFile && !overOtherWork ? &*stored_->file : nullptr;
        *stored_ =
            WriteDrawing(*this, *stored_, fullPath,
                         keepBackup || overOtherWork || (replacesOtherFile_ && fullPath == path_), expected);
        // Reached only after a successful write, so a failure leaves the path and the flags as
        // they were. Save passes a view of path_ itself, so path_ must not change while path is
        // still needed.
        path_ = std::move(fullPath);
        modified_ = false;
        replacesOtherFile_ = false;
    } catch (const std::exception& failure) {
        throw Error(fmt::format("{} kaydedilemedi: {}", path, failure.what()));
    }
}

bool Drawing::HasFile() const
{
    return stored_->file.has_value();
}

void Drawing::SetSystem(std::optional<CoordinateSystem> system)
{
    if (HasFile())
        throw Error("Dosyası olan bir çizimin koordinat sistemi dosyasınınkidir.");
    system_ = std::move(system);
    modified_ = true;
}

const Object& Drawing::operator[](Handle handle) const
{
    if (!Has(handle))
        throw Error(fmt::format("Çizimde {} numaralı obje yok.", handle));
    return objects_[handle];
}

// Computed on first use and then kept. Add widens the kept value, and DefineBlock drops it.
const TDoubleRect& Drawing::Extent() const
{
    if (!extent_) {
        extent_ = EmptyDoubleRect;
        for (const Object& object : objects_)
            if (object.block == kNoBlock)
                extent_ = United(*extent_, object.extent);
    }
    return *extent_;
}

void Drawing::Find(const Query& query, std::vector<Handle>& found) const
{
    found.clear();
    index_.Find(query, objects_, found);
    // The index also returns members of blocks; without blocks there are none to remove.
    if (!blocks_.empty())
        std::erase_if(found, [&](Handle handle) { return objects_[handle].block != kNoBlock; });
    // Callers get ascending handles, which is the order of adding. The test saves the sort when
    // the index already delivers them so.
    if (!std::ranges::is_sorted(found))
        std::ranges::sort(found);
}

Handle Drawing::Add(Object object)
{
    if (HasInscription(object.type) && !object.inscription)
        throw Error("Yazının metni ya da bloğun adı verilmemiş.");
    if (object.type == ObjectKind::Block && !FindBlock(object.inscription->text))
        throw Error(fmt::format("{} adlı blok tanımlı değil.", object.inscription->text));
    // Lets the first object go on layer 0 of a drawing that has no layers yet.
    if (object.layer == 0 && layers_.Count() == 0)
        layers_.Require(kDefaultLayer);
    if (!layers_.Has(object.layer))
        throw Error(fmt::format("Çizimde {} numaralı tabaka yok.", object.layer));

    // The extent that the caller filled in is kept except for block references, while block and
    // group are overwritten whatever they held.
    object.extent = ExtentOf(object);
    object.block = kNoBlock;
    object.group = group_;
    objects_.push_back(std::move(object));
    Index(Count() - 1);
    modified_ = true;
    return Count() - 1;
}

void Drawing::Index(Handle handle)
{
    index_.Add(handle, objects_[handle]);
    // When the extent is not known yet there is nothing to widen; Extent will count this object
    // later.
    if (extent_)
        extent_ = United(*extent_, objects_[handle].extent);
}

std::int32_t Drawing::RequireLayer(const ShortText& name, const LayerLook& look)
{
    // A layer that exists keeps its look; the given one applies only to a new layer.
    if (const std::int32_t layer = layers_.FindShort(name); layer != kNoLayer)
        return layer;
    const std::int32_t layer = layers_.Require(name.Utf8(), look);
    modified_ = true;
    return layer;
}

void Drawing::SetLayerLook(std::int32_t layer, const LayerLook& look)
{
    // Compared before the look is set, since afterwards the two would be equal. The |= keeps an
    // earlier change on record.
    modified_ |= layers_[layer] != look;
    layers_.SetLook(layer, look);
}

const Block* Drawing::FindBlock(std::string_view name) const
{
    // Block names ignore ASCII case, so "Door" and "DOOR" name one block.
    const auto found = blockNumbers_.find(AsciiUpper(name));
    return found == blockNumbers_.end() ? nullptr : &blocks_[found->second];
}

std::int32_t Drawing::RequireBlock(std::string_view name, const TGeoPoint& base)
{
    // Tested before the name is entered, so a bad base point leaves no name without a block.
    RequireFinite({base.X, base.Y, 0});
    // The number is the position that the new block is about to take: with three blocks it is 3. A
    // known name returns its old number and keeps its old base.
    const auto [entry, isNew] = blockNumbers_.try_emplace(AsciiUpper(name), blocks_.size());
    if (isNew)
        blocks_.push_back({std::string(name), base});
    return entry->second;
}

void Drawing::Enlist(Handle handle, std::int32_t block)
{
    objects_[handle].block = block;
    blocks_[block].members.push_back(handle);
    blocks_[block].extent = United(blocks_[block].extent, objects_[handle].extent);
}

void Drawing::DefineBlock(std::string_view name, const TGeoPoint& base, std::span<const Handle> members)
{
    if (name.empty())
        throw Error("Blok adı boş olamaz.");
    if (FindBlock(name))
        throw Error(fmt::format("{} adlı bir blok zaten var.", name));
    // All members are tested before anything changes, so a refusal leaves the drawing as it was.
    // Since references are refused, blocks do not nest through this method.
    for (const Handle handle : members)
        if ((*this)[handle].block != kNoBlock || (*this)[handle].type == ObjectKind::Block)
            throw Error("Bir blok ya da bir bloğun objesi başka bir bloğa alınamaz.");

    const std::int32_t block = RequireBlock(name, base);
    // Tested again because a handle may be listed twice: {4, 4, 7} passes the first loop, and here
    // the second 4 is skipped.
    for (const Handle handle : members)
        if (objects_[handle].block == kNoBlock)
            Enlist(handle, block);
    // The members no longer count, and a union cannot be shrunk, so the extent is computed afresh
    // at the next call.
    extent_.reset();
    modified_ = true;
}

// Returns placed copies and leaves the drawing alone. The result is empty without an inscription
// or a block of that name, and references among the members are skipped.
std::vector<Object> Drawing::Explode(const Object& reference) const
{
    std::vector<Object> shown;
    if (const Block* block = reference.inscription ? FindBlock(reference.inscription->text) : nullptr) {
        const Placement placement = PlacementOf(reference, *block);
        for (const Handle member : block->members)
            if (objects_[member].type != ObjectKind::Block)
                shown.push_back(placement(objects_[member]));
    }
    return shown;
}

// A block reference covers its insertion point and the block's extent as placed. If its extent is
// empty or its block unknown, the given extent stands, as it does for other objects.
TDoubleRect Drawing::ExtentOf(const Object& object) const
{
    const bool isReference = object.type == ObjectKind::Block && object.inscription && !IsEmpty(object.extent);
    const Block* block = isReference ? FindBlock(object.inscription->text) : nullptr;
    return block ? United(RectAt(Plan(object.position)), PlacementOf(object, *block)(block->extent))
                 : object.extent;
}

std::int32_t Drawing::RequireGroup(std::string_view name)
{
    if (name.empty())
        return kNoGroup;
    // Unlike block names, group names are told apart by case.
    const auto [entry, isNew] = groupNumbers_.try_emplace(std::string(name), groups_.size());
    if (isNew)
        groups_.emplace_back(name);
    return entry->second;
}

// Applies to objects added from now on; an empty name ends the grouping.
void Drawing::SetGroup(std::string_view name)
{
    group_ = RequireGroup(name);
}

// A missing item and an item with an empty value give the same answer.
std::string_view Drawing::ItemValue(std::string_view name) const
{
    const auto found = std::ranges::find(items_, name, &Item::name);
    return found == items_.end() ? std::string_view() : found->value;
}

double Drawing::Scale() const
{
    // A scale that is missing, not a number, zero or negative counts as 1, so callers can divide
    // by the result.
    const double scale = StoredNumber(ItemValue("SCALE")).value_or(0);
    return scale > 0 ? scale : 1;
}

} // namespace mv::host
