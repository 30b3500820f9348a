/*
 * Saves a drawing by completing a draft and putting it in the file's place. WriteDrawing fills the
 * draft with a copy of the held file, or has StartFile make an empty one; Writer then adds the
 * layers, blocks and objects beyond those that StoredDrawing counts, and updates single cells of
 * older rows. The field tables tie each column to the function that computes its value, and serve
 * both to make columns and to fill them. The record that is returned is the starting point of the
 * next save.
 */
#include "host/drawing/file/columns.h"
#include "host/drawing/file/geometry.h"
#include "host/drawing/file/geopackage.h"
#include "host/drawing/file/storage.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <variant>

namespace mv::host {

namespace {

using Null = std::monostate;
using Value = std::variant<Null, GIntBig, double, std::string>;

// One column, and what it holds of a thing.
template <class Thing> struct Field {
    Column column;
    // A plain pointer, so that the tables below can be constants; their functions therefore
    // capture nothing. The drawing is passed along because an object holds its layer, block and
    // group only as numbers.
    Value (*of)(const Thing&, const Drawing&);
};

// What reading would assume anyway is left NULL.
template <class T> Value Unless(const T& usual, const std::type_identity_t<T>& value)
{
    // The type comes from the default alone, and the value is converted to it first. Unless(0,
    // o.lineStyle) gives NULL for style 0 and 3 for style 3. The default has to be the one that
    // the reader falls back on, or the NULL comes back as another value.
    if (value == usual)
        return Null();
    // Flags and enumerations go as whole numbers too; true becomes 1, the value that the reader
    // looks for in the emphasised column.
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else
        return static_cast<GIntBig>(value);
}

template <std::size_t N> Value TextOf(const ShortString<N>& text)
{
    return text.empty() ? Value() : text.Utf8();
}

Value TextOf(const std::string& text)
{
    return text.empty() ? Value() : text;
}

// Compares with a fresh Inscription, as InscriptionOf in the reader does. An object without an
// inscription has NULL in each of these columns.
template <auto member> Value Inscribed(const Object& object, const Drawing&)
{
    return object.inscription ? Unless(Inscription().*member, *object.inscription.*member) : Value();
}

// The label's text does not go through TextOf: an empty one has to stay an empty text, because the
// reader takes the name when the cell is NULL. The closed flag is masked out here as it is on
// reading.
constexpr Field<Object> kObjectFields[] = {
    {column::kLayer, [](auto& o, auto& drawing) { return Value(drawing.Layers()[o.layer].name); }},
    {column::kName, [](auto& o, auto&) { return TextOf(o.name); }},
    {column::kCode, [](auto& o, auto&) { return TextOf(o.code); }},
    {column::kDeedArea, [](auto& o, auto&) { return Unless(0.0, o.deedArea); }},
    {column::kLink, [](auto& o, auto&) { return o.link ? GIntBig{*o.link} : Value(); }},
    {column::kType, [](auto& o, auto&) { return Value(static_cast<GIntBig>(o.type)); }},
    {column::kText, [](auto& o, auto&) { return o.inscription ? o.inscription->text : Value(); }},
    {column::kBlock, [](auto& o, auto& d) { return o.block == kNoBlock ? Value() : d.Blocks()[o.block].name; }},
    {column::kGroup, [](auto& o, auto& d) { return o.group == kNoGroup ? Value() : d.Groups()[o.group]; }},
    {column::kCodeExtra, [](auto& o, auto&) { return TextOf(o.codeExtra); }},
    {column::kPointExtra, [](auto& o, auto&) { return Unless(0U, o.pointExtra); }},
    {column::kFlags, [](auto& o, auto&) { return Unless(0U, o.flags & ~kClosedFlag); }},
    {column::kLineStyle, [](auto& o, auto&) { return Unless(0, o.lineStyle); }},
    {column::kLineWidth, [](auto& o, auto&) { return Unless(0.0, o.lineWidth); }},
    {column::kAngle, Inscribed<&Inscription::angle>},
    {column::kTextHeight, Inscribed<&Inscription::height>},
    {column::kTextAnchor, Inscribed<&Inscription::anchor>},
    {column::kTextStyle, Inscribed<&Inscription::style>},
    {column::kScaleX, Inscribed<&Inscription::scaleX>},
    {column::kScaleY, Inscribed<&Inscription::scaleY>},
};

// WriteLayers also finds changes through these functions, so a property without an entry here is
// neither saved nor noticed as changed.
constexpr Field<Layer> kLayerFields[] = {
    {column::kName, [](auto& layer, auto&) { return Value(layer.name); }},
    {column::kColor, [](auto& layer, auto&) { return Value(GIntBig{layer.color}); }},
    {column::kStyle, [](auto& layer, auto&) { return Value(GIntBig{layer.style}); }},
    {column::kEmphasised, [](auto& layer, auto&) { return Unless(LayerLook().emphasised, layer.emphasised); }},
    {column::kLayerWidth, [](auto& layer, auto&) { return Unless(LayerLook().lineWidth, layer.lineWidth); }},
};

// Easting is the point's Y and northing its X, which matches how ReadBlockBases builds it.
constexpr Field<Block> kBlockFields[] = {
    {column::kName, [](auto& block, auto&) { return Value(block.name); }},
    {column::kEasting, [](auto& block, auto&) { return Value(block.base.Y); }},
    {column::kNorthing, [](auto& block, auto&) { return Value(block.base.X); }},
};

// The overloads for Null and text win over the generic one, which is left with whole numbers and
// doubles.
struct SetField {
    OGRFeature& row;
    int index;

    void operator()(Null) const { row.SetFieldNull(index); }
    void operator()(const std::string& text) const { row.SetField(index, text.c_str()); }
    void operator()(auto number) const { row.SetField(index, number); }
};

// Text has to be quoted here. A double is written with the fewest digits that read back as the
// same number, so 0.1 stays 0.1.
struct SqlLiteral {
    std::string operator()(Null) const { return "NULL"; }
    std::string operator()(const std::string& text) const { return QuotedText(text); }
    std::string operator()(auto number) const { return fmt::format("{}", number); }
};

// Adds to a copy of the drawing's file what the drawing has gained since, and notes it in `stored`.
class Writer {
public:
    Writer(GeoPackage& file, const Drawing& drawing, StoredDrawing& stored)
        : file_(file), drawing_(drawing), stored_(stored)
    {}

    void Write()
    {
        // Blocks precede objects, since WriteBlocks tells older objects by the length of
        // stored_.objects, which WriteObjects extends.
        WriteLayers();
        WriteBlocks();
        WriteObjects();
    }

private:
    void WriteLayers()
    {
        for (std::int32_t number = 0; auto& [id, look] : stored_.layers) {
            const Layer& layer = drawing_.Layers()[number++];
            // Notes the new look and takes out the old one in one step. Both sides carry the
            // present name, so it never counts as a change. When a color goes from 3 to 5, only
            // that cell is updated.
            const Layer before{std::exchange(look, layer), layer.name};
            for (const auto& [column, of] : kLayerFields)
                if (of(layer, drawing_) != of(before, drawing_))
                    Update(table::kLayers, id, column, of(layer, drawing_));
        }
        // Relies on layers being added at the end and never removed: entry n of the stored ones is
        // layer n, and the offset must not exceed the count.
        const auto added = std::span(drawing_.Layers()).subspan(stored_.layers.size());
        for (std::size_t i = 0; const RowId id : Append<Layer>(table::kLayers, kLayerFields, added))
            stored_.layers.push_back({id, added[i++]});
    }

    void WriteBlocks()
    {
        const auto added = std::span(drawing_.Blocks()).subspan(stored_.blockCount);
        Append<Block>(table::kBlockBases, kBlockFields, added);
        // Older members get the block's name by an update, new ones carry it in their own row.
        // With 10 objects stored and members 8 to 12, rows 8 and 9 of the list are updated and 10
        // to 12 are left to WriteObjects.
        for (const Block& block : added)
            for (const Handle member : block.members)
                if (member < std::ssize(stored_.objects))
                    Update(table::kObjects, stored_.objects[member], column::kBlock, block.name);
        stored_.blockCount = drawing_.Blocks().size();
    }

    void WriteObjects()
    {
        const auto added = std::views::iota(static_cast<Handle>(stored_.objects.size()), drawing_.Count()) |
                           std::views::transform([this](Handle handle) -> auto& { return drawing_[handle]; });
        // Append makes no table when nothing is added, yet reading refuses a file without this
        // one.
        Table<Object>(table::kObjects, kObjectFields);
        for (const RowId id : Append<Object>(table::kObjects, kObjectFields, added))
            stored_.objects.push_back(id);
    }

    template <class Thing> OGRLayer& Table(const char* name, std::span<const Field<Thing>> fields)
    {
        if (OGRLayer* const table = file_.Find(name))
            return *table;
        OGRLayer& table = file_.Create(name, std::is_same_v<Thing, Object> ? wkbUnknown : wkbNone);
        // A table made here has all its columns from the start, even those that stay NULL.
        for (const auto& [column, of] : fields)
            file_.RequireColumn(table, column.name, column.type);
        return table;
    }

    // A table that another program made gains only the columns that the new rows need.
    template <class Thing>
    std::vector<RowId> Append(const char* name, std::span<const Field<Thing>> fields, const auto& things)
    {
        if (things.empty())
            return {};
        OGRLayer& table = Table(name, fields);
        std::vector<int> indexes;
        for (const Field<Thing>& field : fields) {
            // Asked for even when the column exists, as it may have to be widened for these
            // values.
            if (std::ranges::any_of(things,
                                    [&](const Thing& thing) { return field.of(thing, drawing_) != Value(); }))
                file_.RequireColumn(table, field.column.name, field.column.type);
            // Still -1 when the table lacks the column and each new value for it is NULL; the loop
            // below then passes over it.
            indexes.push_back(table.GetLayerDefn()->GetFieldIndex(field.column.name));
        }

        std::vector<RowId> ids;
        for (const Thing& thing : things) {
            // A feature is laid out by the definition as it is now, so the columns have to be
            // complete before the first one is made.
            OGRFeature row(table.GetLayerDefn());
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (indexes[i] >= 0)
                    std::visit(SetField{row, indexes[i]}, fields[i].of(thing, drawing_));
            // The feature takes ownership of the geometry, hence the release.
            if constexpr (std::is_same_v<Thing, Object>)
                row.SetGeometryDirectly(GeometryOf(thing).release());
            file_.Verify(table.CreateFeature(&row));
            ids.push_back(row.GetFID());
        }
        return ids;
    }

    // In SQL, so that no other cell of the row passes through a conversion.
    void Update(const char* name, RowId id, const Column& column, const Value& value)
    {
        // The table has to exist, as it does for a row that was read from it. The column may still
        // be missing.
        file_.RequireColumn(*file_.Find(name), column.name, column.type);
        file_.Execute(fmt::format("UPDATE {} SET {} = {} WHERE rowid = {}", QuotedName(name),
                                  QuotedName(column.name), std::visit(SqlLiteral(), value), id));
    }

    GeoPackage& file_;
    const Drawing& drawing_;
    StoredDrawing& stored_;
};

// A table that was made for one kind of geometry, such as a converted shapefile, has to take every kind now.
// GDAL has no call for that, and sees the change only when it opens the file again.
void AllowAnyGeometry(const std::filesystem::path& path)
{
    GeoPackage file(path, GeoPackage::Access::Update);
    file.Execute("PRAGMA writable_schema = ON");
    // Has to run before the next statement, which overwrites the geometry_type_name that is
    // searched for here. In the definition, "geom" MULTIPOLYGON becomes "geom" GEOMETRY.
    file.Execute(R"(UPDATE sqlite_master SET sql = (
                        SELECT replace(sql, '"' || column_name || '" ' || geometry_type_name,
                                            '"' || column_name || '" GEOMETRY')
                        FROM gpkg_geometry_columns WHERE lower(table_name) = 'objects')
                    WHERE type = 'table' AND lower(name) = 'objects')");
    // For z and m, 0 forbids the coordinate, 1 demands it and 2 leaves it optional. So min(2 * m,
    // 2) keeps 0 and turns 1 and 2 into 2.
    file.Execute(R"(UPDATE gpkg_geometry_columns SET geometry_type_name = 'GEOMETRY', z = 2, m = min(2 * m, 2)
                    WHERE lower(table_name) = 'objects')");
    file.Commit();
}

// A drawing's first file, with its system in place before GDAL writes a geometry, each of which names it. The
// system of coordinates that are not degrees stands for a system that is not known.
void StartFile(const std::filesystem::path& path, const std::optional<CoordinateSystem>& system)
{
    constexpr std::int64_t kUndefinedCartesian = -1;
    GeoPackage file(path, GeoPackage::Access::Create);
    OGRLayer& objects = file.Create(table::kObjects, wkbUnknown);
    for (const auto& [column, of] : kObjectFields)
        file.RequireColumn(objects, column.name, column.type);
    // A system that could not be read is written as undefined, which SystemOf gives back as no
    // system.
    const bool known = system && system->readable;
    if (known)
        file.Execute(fmt::format(
            "INSERT OR REPLACE INTO gpkg_spatial_ref_sys (srs_name, srs_id, organization, "
            "organization_coordsys_id, definition, description) VALUES ({}, {}, {}, {}, {}, {})",
            QuotedText(system->rowName), system->id, QuotedText(system->organization), system->organizationCode,
            QuotedText(system->definition), QuotedText(system->description)));
    // Both tables name the system, and their ids have to agree.
    for (const char* table : {"gpkg_contents", "gpkg_geometry_columns"})
        file.Execute(fmt::format("UPDATE {} SET srs_id = {} WHERE table_name = {}", table,
                                 known ? system->id : kUndefinedCartesian, QuotedText(table::kObjects)));
    file.Commit();
}

} // namespace

StoredDrawing WriteDrawing(const Drawing& drawing, const StoredDrawing& stored, const std::string& path,
                           bool keepBackup, const HeldFile* expected)
{
    // Checked before any work is done, and again by Commit, since the file may be replaced while
    // the draft is being written.
    if (expected && expected->ReplacedAt(path))
        throw Error(kChangedElsewhere);
    RequireNoPendingChanges(path);
    RemoveAbandonedDraftsBeside(path);
    Replacement replacement(path);
    if (stored.file) {
        // Copies the file that has been held open, not whatever the path leads to by now.
        stored.file->CopyTo(replacement.Draft());
        if (drawing.Count() > std::ssize(stored.objects))
            AllowAnyGeometry(replacement.Draft());
    } else {
        StartFile(replacement.Draft(), drawing.System());
    }

    // A copy, so that the caller's record still fits the old file when a later step throws.
    StoredDrawing written{std::nullopt, stored.objects, stored.layers, stored.blockCount};
    // Opened only now that the functions above have closed the draft, so that GDAL sees the tables
    // as they left them.
    GeoPackage file(replacement.Draft(), GeoPackage::Access::Update);
    Writer(file, drawing, written).Write();
    file.Commit();
    // Follows the GeoPackage's own Commit, without which the draft would lack the new rows. The
    // file handed back is what the next save copies.
    written.file = replacement.Commit(keepBackup, expected);
    return written;
}

} // namespace mv::host
