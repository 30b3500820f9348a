/*
 * Writes a drawing as a GeoPackage, through GDAL, with a table each for its objects, layers and
 * items. DrawingFile::Write opens one transaction and passes each list to WriteTable, with its
 * columns and a function that fills a row; ToOgr turns an object's shape into a geometry on the
 * way. Any step that Require finds failed ends the writing with an Error. The functions at the end
 * build shapes, areas and layers for those who put drawings together.
 */
#include "samples/drawing_file.h"

#include "sdk/records.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace mv::samples {

namespace {

constexpr int kTurefTm33 = 5255;

using Columns = std::initializer_list<std::pair<const char*, OGRFieldType>>;

// The message is the last one GDAL recorded, so this belongs right after the call it judges. The
// quiet handler in Write stops the printing, not the recording.
void Require(bool done)
{
    if (!done)
        throw Error(std::string("Çizim yazılamadı: ") + CPLGetLastErrorMsg());
}

template <class Curve> std::unique_ptr<Curve> ToCurve(const std::vector<Position>& vertices)
{
    auto curve = std::make_unique<Curve>();
    for (const Position& vertex : vertices)
        curve->addPoint(vertex.east, vertex.north, vertex.z);
    return curve;
}

// Called through std::visit, with an overload for each kind of geometry an object can hold. An
// object without a shape gives null, and its row then has no geometry.
struct ToOgr {
    using Result = std::unique_ptr<OGRGeometry>;

    Result operator()(std::monostate) const { return nullptr; }
    Result operator()(const Position& at) const { return std::make_unique<OGRPoint>(at.east, at.north, at.z); }
    Result operator()(const Path& path) const { return ToCurve<OGRLineString>(path.vertices); }

    Result operator()(const Polygon& polygon) const
    {
        auto result = std::make_unique<OGRPolygon>();
        // OGR takes the first ring added as the outer one, so the outline goes before the holes.
        // The "Directly" calls take ownership, hence the release().
        result->addRingDirectly(ToCurve<OGRLinearRing>(polygon.outline).release());
        for (const Ring& hole : polygon.holes)
            result->addRingDirectly(ToCurve<OGRLinearRing>(hole).release());
        // Rings list each corner once; this repeats the first vertex at the end where it is
        // needed.
        result->closeRings();
        return result;
    }

    Result operator()(const MultiPolygon& parts) const
    {
        auto result = std::make_unique<OGRMultiPolygon>();
        for (const Polygon& part : parts)
            result->addGeometryDirectly((*this)(part).release());
        return result;
    }
};

// Without a `system` the table has no geometry column, as for layers and items. `fill` sets fields
// by position, so its numbers must follow the order of `columns`.
template <class Row, class Fill>
void WriteTable(GDALDataset& file, const char* name, OGRSpatialReference* system, Columns columns,
                const std::vector<Row>& rows, Fill fill)
{
    CPLStringList options;
    options.SetNameValue("SPATIAL_INDEX", "NO");
    OGRLayer* const table = file.CreateLayer(name, system, system ? wkbUnknown : wkbNone, options.List());
    Require(table != nullptr);
    for (const auto& [column, type] : columns) {
        OGRFieldDefn field(column, type);
        Require(table->CreateField(&field) == OGRERR_NONE);
    }
    for (const Row& row : rows) {
        // A new feature for each row, so that a field left unset stays null and does not keep the
        // value of the row before.
        OGRFeature feature(table->GetLayerDefn());
        fill(feature, row);
        Require(table->CreateFeature(&feature) == OGRERR_NONE);
    }
}

void FillObject(OGRFeature& row, const Feature& object)
{
    row.SetGeometryDirectly(std::visit(ToOgr(), object.geometry).release());
    row.SetField(0, object.layer.c_str());
    row.SetField(1, object.name.c_str());
    row.SetField(2, object.code.c_str());
    row.SetField(3, object.deedArea);
    // Link, type and text stay null when the object has none, whereas an empty name or code is
    // written as an empty string.
    if (object.link)
        row.SetField(4, static_cast<GIntBig>(*object.link));
    if (object.type)
        row.SetField(5, *object.type);
    if (!object.text.empty())
        row.SetField(6, object.text.c_str());
}

} // namespace

void DrawingFile::Write(const std::string& path) const
{
    // Made absolute first, since a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::filesystem::remove(path);

    // GDAL would warn that the extension is not ".gpkg".
    const CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    RegisterOGRGeoPackage();
    const GDALDatasetUniquePtr file(
        GetGDALDriverManager()->GetDriverByName("GPKG")->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    // One transaction for all the rows; otherwise SQLite would commit each insert by itself, which
    // is far slower.
    Require(file && file->StartTransaction() == OGRERR_NONE);

    OGRSpatialReference system;
    system.importFromEPSG(kTurefTm33);
    // Positions are given east first, whatever axis order the EPSG definition has.
    system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    WriteTable(*file, "objects", &system,
               {{"layer", OFTString},
                {"name", OFTString},
                {"code", OFTString},
                {"deed_area", OFTReal},
                {"link", OFTInteger64},
                {"type", OFTInteger},
                {"text", OFTString}},
               objects, FillObject);
    WriteTable(*file, "layers", nullptr, {{"name", OFTString}, {"color", OFTInteger}, {"style", OFTInteger}},
               layers, [](OGRFeature& row, const Layer& layer) {
                   row.SetField(0, layer.name.c_str());
                   row.SetField(1, layer.color);
                   row.SetField(2, layer.style);
               });
    WriteTable(*file, "items", nullptr, {{"name", OFTString}, {"value", OFTString}}, items,
               [](OGRFeature& row, const auto& item) {
                   row.SetField(0, item.first.c_str());
                   row.SetField(1, item.second.c_str());
               });
    Require(file->CommitTransaction() == OGRERR_NONE);
}

Polygon Rectangle(double east, double north, double width, double height)
{
    return {{{east, north}, {east + width, north}, {east + width, north + height}, {east, north + height}}};
}

Feature Triangle(std::string layer, const Position& a, const Position& b, const Position& c)
{
    return {
        .layer = std::move(layer), .geometry = Polygon{{a, b, c}}, .type = static_cast<int>(ObjectKind::Triangle)};
}

// Adds up signed triangles fanned out from the first vertex, so hollows cancel out and the
// direction of the ring does not matter. A 40 by 25 rectangle gives 1,000 twice, halved to 1,000.
// Measuring from that vertex keeps the products small beside northings in the millions. Fewer than
// three vertices give 0.
double Area(const Ring& ring)
{
    double twice = 0;
    for (std::size_t i = 2; i < ring.size(); ++i)
        twice += (ring[i - 1].east - ring[0].east) * (ring[i].north - ring[0].north) -
                 (ring[i].east - ring[0].east) * (ring[i - 1].north - ring[0].north);
    return std::abs(twice) / 2;
}

std::vector<Layer> LandRegistryLayers()
{
    constexpr int kPassive = 0x707070;
    std::vector<Layer> layers{{"PARSEL", 0x80D890},    {"ADA", 0xFFB060},  {"IMAR_ADA", 0xFFB060},
                              {"TOPLU_ADA", 0xFFB060}, {"YAPI", 0x7090F0}, {"IRTIFAK", 0xE080E0},
                              {"PKN", 0xD0D0D0}};
    // Goes through a copy, because push_back may move the elements of the vector it extends. Seven
    // layers become fourteen, and the four added afterwards have no passive twin.
    for (const Layer& active : std::vector(layers))
        layers.push_back({"PASIF_" + active.name, kPassive});
    layers.insert(layers.end(), {{"YOLA_TERK", 0x40C0FF},
                                 {"YOLDAN_IHDAS", 0x40C0FF},
                                 {"UYG_SINIR", 0x5050FF},
                                 {"YERKONTROLNOKTASI", 0xFFFFFF}});
    return layers;
}

} // namespace mv::samples
