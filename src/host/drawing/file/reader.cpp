/*
 * Reads a GeoPackage into a Drawing and notes which rows its parts came from. Layers, items and
 * block bases come first, each from a table that may be absent, then the objects, whose rows name
 * their layer, block and group by text and are given numbers for them. The row ids go into the
 * drawing's StoredDrawing, by which a later save tells what the file already holds. Extents and
 * the index come last, when the blocks are complete. The coordinate system can also be read alone.
 */
#include "host/drawing/file/columns.h"
#include "host/drawing/file/geometry.h"
#include "host/drawing/file/geopackage.h"
#include "host/drawing/file/storage.h"

#include <fmt/core.h>

#include <cmath>
#include <vector>

namespace mv::host {

namespace {

// GDAL answers -1 for a name that the table lacks, and Row reads that as NULL, so callers need no
// check of their own.
int IndexOf(OGRLayer& table, const Column& column)
{
    return table.GetLayerDefn()->GetFieldIndex(column.name);
}

// Where the table of objects has its columns.
struct ObjectColumns {
    // Stays first, since members are initialised in the order of declaration and each index below
    // is looked up through it.
    OGRLayer& table;

    int layer = IndexOf(table, column::kLayer);
    int name = IndexOf(table, column::kName);
    int code = IndexOf(table, column::kCode);
    int deedArea = IndexOf(table, column::kDeedArea);
    int link = IndexOf(table, column::kLink);
    int type = IndexOf(table, column::kType);
    int text = IndexOf(table, column::kText);
    int block = IndexOf(table, column::kBlock);
    int group = IndexOf(table, column::kGroup);
    int codeExtra = IndexOf(table, column::kCodeExtra);
    int pointExtra = IndexOf(table, column::kPointExtra);
    int flags = IndexOf(table, column::kFlags);
    int lineStyle = IndexOf(table, column::kLineStyle);
    int lineWidth = IndexOf(table, column::kLineWidth);
    int angle = IndexOf(table, column::kAngle);
    int textHeight = IndexOf(table, column::kTextHeight);
    int textAnchor = IndexOf(table, column::kTextAnchor);
    int textStyle = IndexOf(table, column::kTextStyle);
    int scaleX = IndexOf(table, column::kScaleX);
    int scaleY = IndexOf(table, column::kScaleY);

    // Those that the host reads, of the many that a table of objects may have.
    std::vector<int> Read() const
    {
        // Has to hold each column that ObjectOf, InscriptionOf and ReadObject ask for: one left
        // out reads as GDAL converts it, not as it is stored. A column that the table lacks goes
        // in as -1.
        return {layer, name,       code,       deedArea,   link,   type,      text,
                block, group,      codeExtra,  pointExtra, flags,  lineStyle, lineWidth,
                angle, textHeight, textAnchor, textStyle,  scaleX, scaleY};
    }
};

// A cell that is NULL, missing or not convertible takes its value from a fresh Inscription. The
// writer leaves values NULL by the same defaults, so changing a default changes how labels already
// saved are read.
Inscription InscriptionOf(const Row& row, const ObjectColumns& at)
{
    const Inscription usual;
    const bool centred = row.Whole<std::int32_t>(at.textAnchor) == static_cast<std::int32_t>(TextAnchor::Centre);
    // Other programs may keep a label's text in its name, and have no text at all; an empty one is a text.
    return {.text = std::string(row.Text(row.IsNull(at.text) ? at.name : at.text)),
            .angle = row.Number(at.angle).value_or(usual.angle),
            .height = row.Number(at.textHeight).value_or(usual.height),
            .anchor = centred ? TextAnchor::Centre : usual.anchor,
            .style = row.Whole<std::int32_t>(at.textStyle).value_or(usual.style),
            .scaleX = row.Number(at.scaleX).value_or(usual.scaleX),
            .scaleY = row.Number(at.scaleY).value_or(usual.scaleY)};
}

// Fills in what the row alone can tell. Layer, group and block need the drawing's own numbers and
// are left to ReadObject.
Object ObjectOf(const Row& row, const ObjectColumns& at)
{
    // A number outside 0 to 255, such as 300, counts as absent, and the kind then comes from the
    // geometry.
    const auto type = row.Whole<std::uint8_t>(at.type);
    Object object{.type = type ? ObjectKind{*type} : TypeOf(row.Geometry()),
                  .name = std::string(row.Text(at.name)),
                  .code = row.Text(at.code),
                  .codeExtra = row.Text(at.codeExtra),
                  .lineStyle = row.Whole<std::int16_t>(at.lineStyle).value_or(0),
                  .lineWidth = LineWidthOf(row.Number(at.lineWidth).value_or(0)),
                  .pointExtra = row.Whole<std::uint32_t>(at.pointExtra).value_or(0),
                  .flags = row.Whole<std::uint32_t>(at.flags).value_or(0) & ~kClosedFlag,
                  .deedArea = row.Number(at.deedArea).value_or(0),
                  .link = row.Whole<std::int64_t>(at.link)};
    if (HasInscription(object.type))
        object.inscription = std::make_shared<const Inscription>(InscriptionOf(row, at));
    ReadGeometry(row.Geometry(), object);
    return object;
}

// The column goes into the statement unquoted, which lets a caller pass an expression such as
// count(*).
std::string SystemField(GeoPackage& file, std::int64_t id, const char* column)
{
    return file.Execute(fmt::format("SELECT {} FROM gpkg_spatial_ref_sys WHERE srs_id = {}", column, id));
}

// Of the numbers that a file can give, 0 and -1 stand for an undefined system, and are what GDAL writes when it is
// given none.
std::optional<CoordinateSystem> SystemOf(GeoPackage& file, OGRLayer& objects)
{
    // SQLite compares text by case but table names without it, hence lower on both sides.
    const std::optional<std::int64_t> id =
        StoredWhole(file.Execute("SELECT srs_id FROM gpkg_geometry_columns WHERE lower(table_name) = lower(" +
                                 QuotedText(objects.GetName()) + ")"));
    if (id.value_or(0) <= 0)
        return std::nullopt;
    CoordinateSystem system{.id = *id};
    // An id that has no row is still kept, but as a system that cannot be read.
    if (SystemField(file, *id, "count(*)") == "0") {
        system.readable = false;
        return system;
    }
    system.rowName = SystemField(file, *id, "srs_name");
    system.organization = SystemField(file, *id, "organization");
    system.organizationCode = StoredWhole(SystemField(file, *id, "organization_coordsys_id")).value_or(0);
    system.definition = SystemField(file, *id, "definition");
    system.description = SystemField(file, *id, "description");
    const OGRSpatialReference* const known = objects.GetSpatialRef();
    // Without a reference from GDAL the texts of the row are kept all the same, and its name
    // serves as the system's.
    system.readable = known != nullptr;
    system.name = known && known->GetName() ? known->GetName() : system.rowName;
    if (known) {
        system.geographic = known->IsGeographic() != 0;
        // GetLinearUnits tells how many metres one unit has: a metre gives 1, while a foot gives
        // 0.3048, is off by 0.6952 and fails.
        system.metres = std::abs(known->GetLinearUnits() - 1) < 1e-9;
    }
    return system;
}

} // namespace

class DrawingReader {
public:
    explicit DrawingReader(const std::string& path) : file_(path, GeoPackage::Access::Read)
    {
        drawing_.path_ = path;
        stored_.file.emplace(path);
    }

    // For a temporary only, since it moves the drawing out. Layers and block bases precede the
    // objects, so that an object's names meet entries that already have their look or base. Blocks
    // are counted last, because objects may name some that have no base row.
    Drawing Read() &&
    {
        ReadLayers();
        ReadItems();
        ReadBlockBases();
        ReadObjects();
        IndexObjects();
        stored_.blockCount = drawing_.blocks_.size();
        return std::move(drawing_);
    }

private:
    // The rows that have a name, of a table that may be absent.
    template <class Visit> void ForEachNamed(const char* name, Visit visit)
    {
        OGRLayer* const table = file_.Find(name);
        if (!table)
            return;
        const auto at = [table](const Column& column) { return IndexOf(*table, column); };
        file_.ForEachRow(*table, [&](const Row& row) {
            // Copied, because the view that Text gives is good only until visit reads the next
            // column.
            if (const std::string rowName(row.Text(at(column::kName))); !rowName.empty())
                visit(rowName, row, at);
        });
    }

    void ReadLayers()
    {
        ForEachNamed(table::kLayers, [&](const std::string& name, const Row& row, auto at) {
            const auto whole = [&](const Column& column) { return row.Whole<std::int32_t>(at(column)); };
            const LayerLook usual;
            const LayerLook look{.color = whole(column::kColor).value_or(usual.color),
                                 .style = whole(column::kStyle).value_or(usual.style),
                                 .emphasised = whole(column::kEmphasised) == 1,
                                 .lineWidth = whole(column::kLayerWidth).value_or(usual.lineWidth)};
            // Keeps entry n of the stored layers in step with layer n of the drawing. With two
            // noted, a row counts only if its layer got number 2; one whose name already has a
            // lower number is passed over.
            if (drawing_.layers_.Require(name, look) == std::ssize(stored_.layers))
                stored_.layers.push_back({row.Id(), look});
        });
    }

    void ReadItems()
    {
        ForEachNamed(table::kItems, [&](const std::string& name, const Row& row, auto at) {
            drawing_.items_.push_back({name, std::string(row.Text(at(column::kValue)))});
        });
    }

    void ReadBlockBases()
    {
        ForEachNamed(table::kBlockBases, [&](const std::string& name, const Row& row, auto at) {
            // Northing goes first, as the point's X, and easting second, as its Y. A missing one
            // is 0.
            drawing_.RequireBlock(name, {row.Number(at(column::kNorthing)).value_or(0),
                                         row.Number(at(column::kEasting)).value_or(0)});
        });
    }

    void ReadObjects()
    {
        OGRLayer* const objects = file_.Find(table::kObjects);
        if (!objects || objects->GetGeomType() == wkbNone || IndexOf(*objects, column::kLayer) < 0)
            throw Error(
                "Bu bir çizim dosyası değil: geometrisi ve \"layer\" sütunu olan bir \"objects\" tablosu yok.");
        ReadSystem(*objects);
        const ObjectColumns at{*objects};
        file_.ForEachRow(*objects, at.Read(), [&](const Row& row) {
            try {
                ReadObject(row, at);
            } catch (const Error& failure) {
                throw Error(fmt::format("{} numaralı kayıt: {}", row.Id(), failure.what()));
            }
        });
    }

    void ReadSystem(OGRLayer& objects) { drawing_.system_ = SystemOf(file_, objects); }

    void ReadObject(const Row& row, const ObjectColumns& at)
    {
        // In the drawing before its block is looked up, because Enlist takes the object by its
        // handle, here Count() - 1.
        Object& object = drawing_.objects_.emplace_back(ObjectOf(row, at));
        // A layer that only objects name is added here. It has no entry among the stored layers,
        // so the next save appends it to the table.
        object.layer = static_cast<std::uint8_t>(drawing_.layers_.Require(row.Text(at.layer)));
        object.group = drawing_.RequireGroup(row.Text(at.group));
        if (const std::string_view block = row.Text(at.block); !block.empty())
            drawing_.Enlist(drawing_.Count() - 1, drawing_.RequireBlock(block));
        // One id for each object in the same order, so that a handle is also the index of its
        // row's id.
        stored_.objects.push_back(row.Id());
    }

    // Only now, since a reference may come before the members of its block.
    void IndexObjects()
    {
        for (Handle handle = 0; handle < drawing_.Count(); ++handle)
            if (Object& object = drawing_.objects_[handle]; object.block == kNoBlock) {
                object.extent = drawing_.ExtentOf(object);
                drawing_.Index(handle);
            }
    }

    GeoPackage file_;
    Drawing drawing_;
    // Refers to what drawing_ holds, so it has to be declared after it.
    StoredDrawing& stored_ = *drawing_.stored_;
};

// A missing table of objects, or one without geometry, is no error here as it is in ReadObjects,
// but gives nothing, just like an undefined system.
std::optional<CoordinateSystem> ReadSystem(const std::string& path)
{
    GeoPackage file(path, GeoPackage::Access::Read);
    OGRLayer* const objects = file.Find(table::kObjects);
    return objects && objects->GetGeomType() != wkbNone ? SystemOf(file, *objects) : std::nullopt;
}

Drawing ReadDrawing(const std::string& path)
{
    // The reader is a temporary, so its GeoPackage is closed by the end of this statement, before
    // drafts are removed. When reading throws, none are.
    Drawing drawing = DrawingReader(path).Read();
    RemoveAbandonedDraftsBeside(path);
    return drawing;
}

} // namespace mv::host
