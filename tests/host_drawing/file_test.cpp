/*
 * Takes drawings through real files in a sandbox: it writes them with the samples or the host,
 * alters them with plain SQL or GDAL, opens them with Drawing and compares what comes back. The
 * first tests cover reading and round trips, the next ones refused files and named records, and
 * the later ones what a save leaves behind when the disk is full, the process is killed or another
 * program has changed the file. The helpers open a connection of their own for each call, so a
 * change made through them is complete before the host opens the file.
 */
#include "host/drawing/warnings.h"
#include "objects.h"
#include "platform/paths.h"
#include "samples/drawing_file.h"
#include "tests/support/cut_short.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gdal_priv.h>
#include <gdal_utils.h>
#include <gmock/gmock.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using namespace host;
using platform::ReadFile;
using platform::WriteFile;
using samples::DrawingFile;
using samples::Rectangle;
using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// The first cell of each row.
std::vector<std::string> Sql(const std::string& path, const std::string& sql)
{
    // The create flag lets a case start from a path that has no file yet.
    SQLite::Database database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    std::vector<std::string> cells;
    // A statement that gives no rows, such as an UPDATE, still runs at the first step and leaves
    // the list empty.
    for (SQLite::Statement statement(database, sql); statement.executeStep();)
        cells.push_back(statement.getColumn(0).getString());
    return cells;
}

// Names come without their folder and in no fixed order, so a check on several of them must not
// depend on the order. Hidden names, such as those of drafts, are listed too.
std::vector<std::string> FilesBeside(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        names.push_back(entry.path().filename());
    return names;
}

// The parcels stand side by side, each 20 m wide, so neighbours share an edge. Parcel i is named
// "101/i" and gets handle i, but its fid is i + 1: the row with fid 1 is "101/0".
std::string WriteParcels(int count = 1, std::string_view name = "proje/a.mvz")
{
    DrawingFile file;
    for (int i = 0; i < count; ++i)
        file.objects.push_back({"PARSEL", Rectangle(kEast + 20 * i, kNorth, 20, 30), "101/" + std::to_string(i)});
    file.Write(InSandbox(name));
    return InSandbox(name);
}

TEST(DrawingFile, ReadsObjectsLayersAndItems)
{
    samples::Polygon holed = Rectangle(kEast, kNorth, 20, 30);
    holed.holes = {Rectangle(kEast + 5, kNorth + 5, 2, 2).outline};
    DrawingFile{
        {{"parsel", samples::MultiPolygon{holed, Rectangle(kEast + 50, kNorth, 1, 1)}, "101/Ş", "PARSEL", 596, 7},
         {"YOL", samples::Path{{{kEast, kNorth}, {kEast + 9, kNorth}, {kEast, kNorth}}}},
         {"", samples::Position{kEast, kNorth, 1100.5}},
         samples::Triangle("YOL", {kEast, kNorth, 1}, {kEast + 1, kNorth, 2}, {kEast, kNorth + 1, 3}),
         {.layer = "YOL"}},
        {{"ADA"}, {"PARSEL", 4, 2}},
        {{"SCALE", "2,5"}}}
        .Write(InSandbox("proje/A.MVZ"));

    // The file was written as proje/A.MVZ. Opening it with other capitals and a backslash must
    // find the same file.
    const Drawing drawing = Drawing::Open(InSandbox("PROJE\\a.mvz"));
    ASSERT_EQ(drawing.Count(), 5);
    const Object& parcel = drawing[0];
    EXPECT_EQ(std::tuple(parcel.layer, parcel.name, parcel.code, parcel.deedArea, parcel.link, parcel.IsClosed()),
              std::tuple(1, "101/Ş", ObjectName("PARSEL"), 596, 7, true));
    // X runs north and Y east. The first rectangle reaches 30 m north, and the second starts 50 m
    // east and is 1 m wide, which gives kEast + 51 for the whole object.
    EXPECT_EQ(parcel.extent, (TDoubleRect{kNorth, kEast, kNorth + 30, kEast + 51}));
    // The paths follow one another as outline, hole, then the outline of the second polygon, so
    // only the middle one is a hole.
    EXPECT_TRUE(parcel.shape->PathCount() == 3 && parcel.shape->IsHole(1) && !parcel.shape->IsHole(2));
    // This path comes back to the point where it started and still does not count as closed,
    // unlike the polygon above.
    EXPECT_TRUE(drawing[1].type == ObjectKind::Polyline && !drawing[1].IsClosed());
    EXPECT_EQ(drawing[2].position, (TGeoPoint3D{kNorth, kEast, 1100.5}));
    EXPECT_EQ(drawing.Layers()[drawing[2].layer].name, "0");
    EXPECT_EQ(drawing[3].type, ObjectKind::Triangle);
    EXPECT_TRUE(IsEmpty(drawing[4].extent));
    // The layers that the file lists come first, ADA as 0 and PARSEL as 1. The object on "parsel"
    // joins PARSEL despite its small letters, so YOL is the next new one.
    EXPECT_EQ(drawing.Layers().Find("YOL"), 2);
    EXPECT_EQ(drawing.Layers()[1].color, 4);
    // The scale was written with a decimal comma, as "2,5".
    EXPECT_EQ(drawing.Scale(), 2.5);
    EXPECT_FALSE(drawing.Modified());
}

TEST(DrawingFile, WhatWasAddedIsThereAfterOpeningAgain)
{
    const std::string path = InSandbox("yeni.mvz");
    Drawing drawing = Drawing::Create(path);
    const std::int32_t layer = drawing.RequireLayer("YOL'Ğ", {.color = 4});
    const Handle early = drawing.Add(LineOf({0, 0}, {0, 10}));
    Object polygon{
        .type = ObjectKind::Polyline, .name = "ğ", .lineStyle = -2, .lineWidth = 3, .flags = 5, .deedArea = 0.1};
    // The two entries tell where further paths begin. Vertices 0 to 2 form the outline, 3 to 5 a
    // hole in it, and the single vertex 6 a third path that is no hole. The reopened drawing is
    // checked for the same division.
    polygon.SetShape(std::make_shared<Shape>(
        Shape{{{0, 0, 1}, {9, 0, 2}, {0, 9, 3}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {50, 50, 0}},
              {{3, true}, {6, false}}}));
    drawing.Add(polygon);
    drawing.Save();

    // From here on the file already exists, so the second save has to carry over changes to a
    // layer that was saved before as well as new objects.
    drawing.SetLayerLook(layer, {.color = 5, .emphasised = true, .lineWidth = 3});
    drawing.SetGroup("@PRO");
    const Handle text = drawing.Add(Inscribed(ObjectKind::Text, {1, 2}, {"8,000", 0.5, 5, TextAnchor::Centre, 1}));
    // The line in early was saved as a loose object. Now it belongs to the block, and the
    // comparison of o.block below fails if the second save leaves its row as it was.
    drawing.DefineBlock("PR'1", {kNorth, kEast + 1}, std::vector{early, text});
    // A block without members has no object that could bear witness to it, so only the count of
    // blocks below shows that it was kept.
    drawing.DefineBlock("BOŞ", {}, {});
    drawing.Add(Inscribed(ObjectKind::Block, {70, 80}, {.text = "PR'1", .angle = 1, .scaleX = 2}));
    drawing.Save();
    EXPECT_FALSE(drawing.Modified());

    const Drawing again = Drawing::Open(path);
    // Gathers what must survive the file into one comparable value. An object without a shape is
    // compared by its position, and one without an inscription by a default one, so no pointer is
    // followed when it is null.
    const auto facts = [](const Object& o) {
        const Inscription i = o.inscription ? *o.inscription : Inscription();
        return std::tuple(o.type, o.layer, o.name, o.lineStyle, o.lineWidth, o.flags, o.block, o.group, o.deedArea,
                          o.extent, o.shape ? o.shape->vertices : std::vector{o.position}, i.text, i.angle,
                          i.height, i.anchor, i.style, i.scaleX, i.scaleY);
    };
    ASSERT_EQ(again.Count(), drawing.Count());
    // Handles are compared one by one, so the objects must also come back in the order in which
    // they were added.
    for (Handle handle = 0; handle < again.Count(); ++handle)
        EXPECT_EQ(facts(again[handle]), facts(drawing[handle])) << handle;
    EXPECT_TRUE(again[1].shape->IsHole(1) && !again[1].shape->IsHole(2));
    EXPECT_EQ(again.Layers()[layer], drawing.Layers()[layer]);
    EXPECT_EQ(again.Blocks().size(), 2);
    EXPECT_EQ(Found(again), Found(drawing));
}

TEST(DrawingFile, SavingAConvertedShapefileLosesNothing)
{
    const std::string path = InSandbox("köy.mvz");
    const std::string longText = "Приусадебный участок, otuz harften çok daha uzun";
    const std::string json = R"({"type": "FeatureCollection", "features": [{"type": "Feature",
        "properties": {"LAYER": ")" +
                             longText + R"(", "NAME": 17.0, "CODE": ")" + longText + R"(",
                       "DEED_AREA": "12,5", "TYPE": "arsa", "malik": "Ayşe"},
        "geometry": {"type": "Polygon", "coordinates": [[[487000, 4420000], [487005, 4420000],
                                                          [487000, 4420005], [487000, 4420000]]]}}]})";
    {
        const CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        RegisterOGRGeoJSON();
        RegisterOGRGeoPackage();
        const GDALDatasetUniquePtr source(GDALDataset::Open(json.c_str(), GDAL_OF_VECTOR));
        GDALDatasetH handle = source.get();
        // The conversion names its geometry column "shape" and declares it for multipolygons only,
        // unlike the files that the other tests write. The host has to work with the columns as it
        // finds them.
        CPLStringList arguments(CSLTokenizeString(
            "-f GPKG -nln objects -nlt MULTIPOLYGON -a_srs EPSG:5255 -lco FID=no -lco GEOMETRY_NAME=shape"));
        GDALVectorTranslateOptions* const options = GDALVectorTranslateOptionsNew(arguments.List(), nullptr);
        // Closing the new dataset completes the file, which has to happen before SQLite opens it
        // below.
        GDALClose(GDALVectorTranslate(path.c_str(), nullptr, 1, &handle, options, nullptr));
        GDALVectorTranslateOptionsFree(options);
    }
    // A table that is none of the drawing's own. It must still be there, with its row, after the
    // save.
    Sql(path, "CREATE TABLE notlar AS SELECT 'kalsın' AS metin");

    testing::internal::CaptureStderr();
    Drawing drawing = Drawing::Open(path);
    EXPECT_EQ(drawing[0].deedArea, 12.5);
    // The layer's name is longer than its short form. Asking for the short form must lead back to
    // layer 0 and not make a second layer.
    EXPECT_EQ(drawing.RequireLayer(drawing.Layers()[0].shortName), 0);
    drawing.Add(PointAt(1, 1, drawing.RequireLayer("PROF"), "12.50 m"));
    drawing.Save();
    const Drawing again = Drawing::Open(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The name was given as the number 17.0 and is read without its decimal part.
    EXPECT_EQ(again[0].name, "17");
    EXPECT_TRUE(again[0].IsClosed());
    EXPECT_EQ(again[1].name, "12.50 m");
    EXPECT_EQ(again.Layers()[0].name, longText);
    EXPECT_THAT(Sql(path, "SELECT code || type || malik FROM objects"), ElementsAre(longText + "arsaAyşe", ""));
    EXPECT_THAT(Sql(path, "SELECT * FROM notlar"), ElementsAre("kalsın"));
    // The column was declared for multipolygons, and a point has been added since. Both the
    // GeoPackage's own record and the table's declaration must now allow any geometry, while the
    // system stays 5255.
    EXPECT_THAT(Sql(path, "SELECT srs_id || geometry_type_name FROM gpkg_geometry_columns"),
                ElementsAre("5255GEOMETRY"));
    EXPECT_THAT(Sql(path, "SELECT type FROM pragma_table_info('objects') WHERE name = 'shape'"),
                ElementsAre("GEOMETRY"));
    // The spatial index must hold the added point too, or programs that search through it would
    // miss the point.
    EXPECT_THAT(Sql(path, "SELECT count(*) FROM rtree_objects_shape"), ElementsAre("2"));
    EXPECT_THAT(Sql(path, "PRAGMA integrity_check"), ElementsAre("ok"));
}

// As another program may leave a table: the declared types change, the values stay as they were stored.
void Declare(const std::string& path, const std::vector<std::pair<std::string, std::string>>& columns)
{
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    // SQLite refuses changes to sqlite_master unless this is switched on for the connection.
    database.exec("PRAGMA writable_schema = ON");
    for (const auto& [column, type] : columns)
        database.exec(fmt::format(R"(UPDATE sqlite_master SET sql = replace(sql, '"{0}" ' || (
                                         SELECT type FROM pragma_table_info('objects') WHERE name = '{0}'),
                                     '"{0}" {1}') WHERE name = 'objects')",
                                  column, type));
}

TEST(DrawingFile, ReadsEachValueAsItIsStoredWhateverItsColumnDeclares)
{
    const std::string path = WriteParcels(4);
    Declare(path, {{"layer", "INTEGER"}, {"name", "REAL"}, {"deed_area", "DATE"}, {"type", "TEXT"}});
    // The types are changed before these updates, so the new values are stored under the changed
    // declarations, while the fourth row keeps what was stored under the old ones.
    Sql(path, "UPDATE objects SET deed_area = '612,5', link = ' 7 ', type = '7' WHERE fid = 1");
    Sql(path, "UPDATE objects SET layer = 5, name = 17.25, deed_area = 99.5, link = 'yedi' WHERE fid = 2");
    // The layer is stored as the three bytes of "YOL", a blob instead of a text, and has to be
    // read as that name. A deed area that is no number counts as 0.
    Sql(path, "UPDATE objects SET layer = X'594F4C', deed_area = 'yok', link = 8 WHERE fid = 3");

    const Drawing drawing = Drawing::Open(path);
    const auto facts = [&](const Object& o) {
        return std::tuple(drawing.Layers()[o.layer].name, o.name, o.deedArea, o.link, o.type);
    };
    ASSERT_EQ(drawing.Count(), 4);
    EXPECT_EQ(facts(drawing[0]), std::tuple("PARSEL", "101/0", 612.5, 7, ObjectKind::Polyline));
    // A number in a column of names becomes its text, 5 as "5" and 17.25 as "17.25". A link that
    // is a word gives no link, not 0.
    EXPECT_EQ(facts(drawing[1]), std::tuple("5", "17.25", 99.5, std::nullopt, ObjectKind::Polyline));
    EXPECT_EQ(facts(drawing[2]), std::tuple("YOL", "101/2", 0, 8, ObjectKind::Polyline));
    EXPECT_EQ(facts(drawing[3]), std::tuple("PARSEL", "101/3", 0, std::nullopt, ObjectKind::Polyline));
    EXPECT_TRUE(drawing[0].IsClosed() && drawing[3].IsClosed());
}

TEST(DrawingFile, ReadsALinkAsTheWholeNumberThatItIsStoredAs)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: on the way through one it would
    // become 9007199254740992. The cases therefore show whether a link stays a whole number all
    // the way. A fraction, a word and 1e20, which is beyond 64 bits, give no link.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"9007199254740993", 9007199254740993},
        {"-9007199254740993", -9007199254740993},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"'7,0'", 7},
        {"7.5", std::nullopt},
        {"1e20", std::nullopt},
        {"'yedi'", std::nullopt},
    };
    const std::string path = WriteParcels(std::size(cases));
    // Rows are numbered from 1 and cases from 0, so case n lies in the row with fid n + 1 and
    // comes back under handle n.
    for (int fid = 1; const auto& [stored, link] : cases)
        Sql(path, fmt::format("UPDATE objects SET link = {} WHERE fid = {}", stored, fid++));

    // As the host declares the column, as GDAL declares one of 32 bits, and as a program that keeps numbers as
    // text may.
    for (const char* declared : {"INTEGER", "MEDIUMINT", "TEXT"}) {
        // Only the declaration changes from pass to pass. The cells are not written again, so each
        // pass reads the same stored values.
        Declare(path, {{"link", declared}});
        const Drawing drawing = Drawing::Open(path);
        for (Handle handle = 0; const auto& [stored, link] : cases)
            EXPECT_EQ(drawing[handle++].link, link) << stored << " in " << declared;
    }
}

TEST(DrawingFile, ATextShowsItsNameOnlyWhereTheFileHasNoText)
{
    const std::string path = InSandbox("yazı.mvz");
    Drawing drawing = Drawing::Create(path);
    for (const char* text : {"", "", "8,000"}) {
        // All three labels get the same name, so a name that is shown in place of a text is easy
        // to tell from "8,000".
        Object label = Inscribed(ObjectKind::Text, {0, 0}, {.text = text});
        label.name = "101/5";
        drawing.Add(label);
    }
    drawing.Save();
    const auto texts = [&] {
        const Drawing again = Drawing::Open(path);
        std::vector<std::string> shown;
        for (Handle handle = 0; handle < again.Count(); ++handle)
            shown.push_back(again[handle].inscription->text);
        return shown;
    };

    // Only the second row loses its text to NULL, and only that label falls back on its name.
    Sql(path, "UPDATE objects SET text = NULL WHERE fid = 2");
    EXPECT_THAT(texts(), ElementsAre("", "101/5", "8,000"));
    // Without the column no row can have a text, so each label shows its name, even the one that
    // read "8,000".
    Sql(path, "ALTER TABLE objects DROP COLUMN text");
    EXPECT_THAT(texts(), ElementsAre("101/5", "101/5", "101/5"));
}

TEST(DrawingFile, ALayerNameThatNoFileKeepsWholeIsRefused)
{
    const std::string path = InSandbox("a.mvz");
    Drawing drawing = Drawing::Create(path);
    drawing.RequireLayer("A");
    // The length is given because a string_view made from the literal alone would end at the NUL
    // and hold just "A".
    EXPECT_THAT([&] { drawing.RequireLayer(ShortText::FromBytes(std::string_view("A\0B", 3))); },
                ThrowsMessage<Error>(HasSubstr("NUL")));
    drawing.Save();
    // The refused name must leave no layer behind, so "A" is the only one in the file.
    EXPECT_EQ(Drawing::Open(path).Layers().Count(), 1);
}

TEST(DrawingFile, ARoadOnALayerNamedInAColumnOfNumbersIsChecked)
{
    // Three cells of 10 m, level but for a rise of 2 m between 10 and 20 m east, and a road across them.
    const auto ground = [](int east, int north) {
        // Heights are 1100 at 0 and 10 m east and 1102 at 20 and 30 m. Only the middle cell
        // slopes, by 2 m in 10, which is 20 per cent.
        return samples::Position{kEast + east, kNorth + north, east < 15 ? 1100.0 : 1102.0};
    };
    DrawingFile file;
    // Each cell is cut along the diagonal from its south-west to its north-east corner. The inner
    // loop gives the third corner, first the south-east and then the north-west one, so three
    // cells make six triangles.
    for (int east = 0; east < 30; east += 10)
        for (const samples::Position& corner : {ground(east + 10, 0), ground(east, 10)})
            file.objects.push_back(samples::Triangle("UCGEN", ground(east, 0), corner, ground(east + 10, 10)));
    file.objects.push_back({"YOL_ORTA", samples::Path{{{kEast, kNorth + 5}, {kEast + 30, kNorth + 5}}}});
    const std::string path = InSandbox("Yol.MVZ");
    file.Write(path);
    // The declaration changes after the names were written, so they stay texts in a column that
    // claims to hold numbers.
    Declare(path, {{"layer", "INTEGER"}});

    EXPECT_THAT(Play(path, "command 5\nclick Tamam\nsave").Of("message"),
                ElementsAre("0\tYol kontrolü tamamlandı."));
    const Drawing saved = Drawing::Open(path);
    std::vector<std::string> added;
    // The file held six triangles and one road, so handles from 7 on belong to what the run added.
    for (Handle handle = std::ssize(file.objects); handle < saved.Count(); ++handle)
        added.push_back(saved.Layers()[saved[handle].layer].name);
    EXPECT_THAT(added, testing::Contains("SORUNLU_YOL")) << "the steep stretch is marked";
}

TEST(DrawingFile, ABadFileIsRefusedByName)
{
    // The file is made large, so that a cut or a changed byte in its middle falls among the stored
    // rows.
    const std::string good = ReadFile(WriteParcels(2000));
    const auto holding = [](std::string bytes) {
        return [=](const std::string& path) { WriteFile(path, bytes); };
    };
    // Starts from a whole file and spoils one thing in it, so the cause in the message can only be
    // that change.
    const auto after = [&](const char* sql) {
        return [=](const std::string& path) {
            WriteFile(path, good);
            Sql(path, sql);
        };
    };
    const auto with = [](DrawingFile file) { return [=](const std::string& path) { file.Write(path); }; };
    DrawingFile crowded;
    // The loop runs up to and including kLayerCount, which makes one layer more than the limit.
    for (int layer = 0; layer <= kLayerCount; ++layer)
        crowded.objects.push_back({.layer = std::to_string(layer)});

    // Pairs a way to make the file with words that its refusal must contain; the first makes no
    // file at all. For the damaged page, good.size() / 8192 * 4096 is the start of a 4096-byte
    // page near the middle: 819200 bytes would give 409600. Bytes 3 and 4 of a table page hold its
    // number of cells, so the page then claims to have one. In the last case something lies in the
    // "-wal" file beside the drawing, which speaks for another program at work.
    const std::pair<std::function<void(const std::string&)>, const char*> cases[] = {
        {[](auto&) {}, "bulunamadı"},
        {[](auto& path) { fs::create_directory(path); }, "dosya değil"},
        {holding(""), "çizim dosyası değil"},
        {holding(std::string(5000, 'x')), "çizim dosyası değil"},
        {[](auto& path) { Sql(path, "CREATE TABLE PARSEL (ADAPARSEL)"); }, "çizim dosyası değil"},
        {after("ALTER TABLE objects DROP COLUMN layer"), "\"layer\""},
        {holding(good.substr(0, good.size() / 2)), "bozuk"},
        {holding(good.substr(0, good.size() - 1)), "bozuk"},
        {holding(std::string(good).replace(good.size() / 8192 * 4096 + 3, 2, {0, 1})), "bozuk"}, // rows of a page
        {after("UPDATE objects SET geom = substr(geom, 1, 70) WHERE fid = 1500"), "bozuk"},
        {with(crowded), "256"},
        {with({{{"A", Rectangle(kEast, kNorth, INFINITY, 1)}}}), "sonlu"},
        {with({{{"A", samples::Position{kEast, kNorth, NAN}}}}), "sonlu"},
        {with({{{"A", samples::Path{{{kEast, kNorth}, {kEast, NAN}}}}}}), "sonlu"},
        {with({{{"A", samples::Position{kEast, 1e300}}}}), "kullanılamayacak kadar büyük"},
        {with({{{"A", samples::Path{{{kEast, kNorth}, {-1e300, kNorth}}}}}}), "kullanılamayacak kadar büyük"},
        {[&](auto& path) { WriteFile(path, good), WriteFile(path + "-wal", "x"); }, "başka bir program"},
    };
    for (int number = 0; const auto& [make, cause] : cases) {
        const std::string path = InSandbox(std::to_string(number++) + ".mvz");
        make(path);
        testing::internal::CaptureStderr();
        // The message must name both the file and the cause, since the user may have several
        // drawings at hand.
        EXPECT_THAT([&] { Drawing::Open(path); }, ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(cause))));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// GDAL's words come after the record that they are about.
TEST(DrawingFile, ARecordThatCannotBeReadIsNamed)
{
    const std::string good = ReadFile(WriteParcels(20));
    // The first geometry keeps its header but breaks off inside the shape. The second is five
    // bytes that do not begin with the "GP" of a GeoPackage geometry. GDAL words the two
    // differently, and both texts must reach the message.
    const std::pair<const char*, const char*> cases[] = {
        {"substr(geom, 1, 70)", "Length of input WKB is too small"},
        {"X'0102030405'", "Unable to read geometry"},
    };
    for (int number = 0; const auto& [geometry, words] : cases) {
        const std::string path = InSandbox(std::to_string(number++) + ".mvz");
        WriteFile(path, good);
        // Only the row with fid 15 is spoiled, and the message has to give that number and not the
        // handle, which would be 14.
        Sql(path, fmt::format("UPDATE objects SET geom = {} WHERE fid = 15", geometry));
        EXPECT_THAT([&] { Drawing::Open(path); },
                    ThrowsMessage<Error>(StartsWith(
                        path + " açılamadı: 15 numaralı kayıt okunamadı: Dosya bozuk ya da eksik.\n" + words)));
    }
}

TEST(DrawingFile, ReadingLeavesNoTrace)
{
    // The name is full of signs that mean something in a URI: %41 would be read as "A", "?" would
    // start the parameters and "#" a fragment. Taken as a URI without escaping, it would lead to
    // another file.
    const std::string path = WriteParcels(1, "proje/%41 ?#.mvz");
    // In WAL mode SQLite usually puts "-wal" and "-shm" files beside a database, even for reading.
    // The count of files below shows whether any of them stayed.
    for (const char* mode : {"PRAGMA journal_mode = DELETE", "PRAGMA journal_mode = WAL"}) {
        Sql(path, mode);
        const std::string before = ReadFile(path);
        Drawing drawing = Drawing::Open(path);
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(FilesBeside(path).size(), 1);

        drawing.Add(PointAt(0, 0));
        drawing.Save();
        EXPECT_EQ(Drawing::Open(path).Count(), drawing.Count());
        EXPECT_EQ(FilesBeside(path).size(), 1);
    }
}

TEST(DrawingFile, AFullDiskLeavesTheOldFileWhole)
{
    const std::string path = WriteParcels();
    const std::string before = ReadFile(path);
    Drawing drawing = Drawing::Open(path);
    for (int i = 0; i < 3000; ++i)
        drawing.Add(PointAt(i, i));

    // The limit on the size of a file stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the limit raises SIGXFSZ, which by default ends the process. While the signal
    // is ignored, the write fails with an error instead, and the save can report it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The first room does not even hold the old contents, so the save fails early. The second
    // holds them and 30,000 bytes more, but not the 3000 new points, so it fails later.
    for (const rlim_t room : {before.size() / 2, before.size() + 30'000}) {
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again afterwards.
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_THAT([&] { drawing.Save(); }, ThrowsMessage<Error>(HasSubstr(path)));
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_THAT(FilesBeside(path), ElementsAre("a.mvz"));
        // The failed save must not count as done: the drawing stays modified, so the same object
        // can be saved again once there is room, as happens after the loop.
        EXPECT_TRUE(drawing.Modified());
    }
    std::signal(SIGXFSZ, handler);

    drawing.Save();
    EXPECT_EQ(Drawing::Open(path).Count(), 3001);
}

TEST(DrawingFile, AKillDuringSavingLeavesTheOldFileWhole)
{
    const std::string path = WriteParcels(2000);
    const std::string before = ReadFile(path);
    Drawing drawing = Drawing::Open(path);
    for (int i = 0; i < 3000; ++i)
        drawing.Add(PointAt(i, i));

    // The first write past the limit ends the process, as a kill would.
    const auto saveWithHalfTheRoom = [&] {
        // The default action is set again so that the signal does end the process, whatever was in
        // force before.
        std::signal(SIGXFSZ, SIG_DFL);
        // The hard limit may be lowered here as well, because this runs in the child process of
        // EXPECT_EXIT and ends with it. The parent keeps its usual limits and its unsaved drawing.
        const rlimit tight{before.size() / 2, before.size() / 2};
        setrlimit(RLIMIT_FSIZE, &tight);
        drawing.Save();
    };
    EXPECT_EXIT(saveWithHalfTheRoom(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(ReadFile(path) == before);
    // A killed process cannot tidy up, so its draft stays beside the old file until a later save
    // clears it away.
    EXPECT_THAT(FilesBeside(path), UnorderedElementsAre("a.mvz", testing::StartsWith(".mvhost-")));

    drawing.Save();
    EXPECT_EQ(Drawing::Open(path).Count(), 5000);
    EXPECT_THAT(FilesBeside(path), ElementsAre("a.mvz")) << "the killed save's draft is gone";
}

TEST(DrawingFile, ASaveWithABackupCutShortAnywhereLeavesTheOldFileOrTheNew)
{
    const std::string path = WriteParcels(3);
    const std::string old = ReadFile(path);
    const std::string backup = InSandbox("proje/a.BAK");
    // The save is cut after one step, then after two and so on, until a run gets through without a
    // cut and ends the loop. Each run starts from the same two files.
    int step = 1;
    for (bool cut = true; cut; ++step) {
        // A cut after the link leaves two names of one file.
        for (const std::string& name : {path, backup, backup + "1"})
            fs::remove(name);
        WriteFile(path, old);
        WriteFile(backup, "an earlier backup");
        // Create, unlike Open, does not take over the objects of the old file. The new drawing has
        // one object and the old one three, so the count tells below which of them lies under the
        // name.
        Drawing drawing = Drawing::Create(path);
        drawing.Add(PointAt(0, 0));
        cut = CutShortAfter(step, [&] { drawing.Save(); });

        // The next opening finds a drawing under the name, and removes only what is of no use.
        const Drawing after = Drawing::Open(path);
        ASSERT_TRUE(after.Count() == 3 || after.Count() == 1) << step;
        if (after.Count() == 1) {
            // Once the new drawing is in place, the old file must already be the backup, and the
            // earlier backup must have moved on to the name that ends in 1. Nothing may be lost in
            // between.
            EXPECT_TRUE(ReadFile(backup) == old) << step;
            EXPECT_EQ(ReadFile(backup + "1"), "an earlier backup") << step;
        } else {
            EXPECT_TRUE(ReadFile(path) == old) << step;
        }
        EXPECT_THAT(FilesBeside(path), Each(Not(StartsWith(".mvhost-")))) << step;
        // A save that was not cut must have put the new drawing in place.
        EXPECT_TRUE(cut || after.Count() == 1) << step;
    }
    // The step is raised once more after the run without a cut, so this asks for at least four
    // cuts before that run.
    EXPECT_GT(step, 5) << "the save has a step of its own for each name that it changes";
}

std::string ThisMachine()
{
    // The array starts as zeros and its last byte is never offered to gethostname, so the name
    // ends properly even if it was cut to fit.
    char name[256]{};
    gethostname(name, sizeof name - 1);
    return name;
}

// Gives the number of a process that has surely ended, for drafts that nobody is working on any
// more.
pid_t EndedProcess()
{
    const pid_t child = fork();
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // writes out its copied buffers a second time.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its number as a zombie and could pass for
    // a running process.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(DrawingFile, OpeningOrSavingRemovesTheDraftsOfEndedSavesAndNothingElse)
{
    const std::string path = WriteParcels();
    const std::string folder = fs::path(path).parent_path();
    const std::string ended = std::to_string(EndedProcess());
    int drafts = 0;
    // Builds a folder with the name that a save gives its draft: the process number, the machine
    // and a random-looking ending. The counter keeps drafts of the same process apart.
    const auto draft = [&](const std::string& pid, const std::string& machine, std::vector<std::string> files) {
        const std::string name = fmt::format(".mvhost-{}@{}-aB3dE{}", pid, machine, drafts++);
        fs::create_directory(folder + "/" + name);
        for (const std::string& file : files)
            WriteFile(folder + "/" + name + "/" + file, "taslak");
        return name;
    };
    // Each of these differs from a leftover draft in one respect: the process still runs, the
    // machine is another one, where the number says nothing here, a foreign file lies inside, or
    // the name lacks the process and the machine.
    const std::string kept[] = {
        draft(std::to_string(getpid()), ThisMachine(), {"draft.gpkg"}),
        draft(ended, "başka-makine", {"draft.gpkg"}),
        draft(ended, ThisMachine(), {"draft.gpkg", "notlar.txt"}),
        ".mvhost-Xy12Zq",
        ".mvhost-notlar",
        "notlar.txt",
    };
    fs::create_directory(folder + "/.mvhost-Xy12Zq");
    WriteFile(folder + "/.mvhost-notlar", "");
    WriteFile(folder + "/notlar.txt", "");
    const std::vector<std::string> before = FilesBeside(path);

    const std::string killed = draft(ended, ThisMachine(), {"draft.gpkg", "draft.gpkg-journal"});
    // The link bears the name of a leftover draft but points to the folder of a running process.
    // If it were followed, a draft in use would be emptied.
    fs::create_directory_symlink(folder + "/" + kept[0],
                                 folder + "/.mvhost-" + ended + "@" + ThisMachine() + "-link00");
    WriteFile(folder + "/.mvhost-" + ended + "@" + ThisMachine() + "-file00", "");
    const std::vector<std::string> others = FilesBeside(path);
    Drawing drawing = Drawing::Open(path);
    EXPECT_THAT(FilesBeside(path), testing::Not(testing::Contains(killed)));
    // Exactly one name has gone, so the link and the plain file with a draft's name are still
    // there.
    EXPECT_EQ(FilesBeside(path).size(), others.size() - 1);
    // The folder with the foreign file is not merely kept but still has that file with its
    // contents.
    EXPECT_EQ(ReadFile(folder + "/" + kept[2] + "/notlar.txt"), "taslak");

    // Made after the opening, so only the save can have removed it. It comes and goes again, which
    // leaves the count at the same others.size() - 1.
    const std::string empty = draft(ended, ThisMachine(), {});
    drawing.Add(PointAt(0, 0));
    drawing.Save();
    EXPECT_THAT(FilesBeside(path), testing::Not(testing::Contains(empty)));
    EXPECT_EQ(FilesBeside(path).size(), others.size() - 1);
    EXPECT_THAT(FilesBeside(path), testing::IsSupersetOf(before));
}

TEST(DrawingFile, SavingRespectsWhatElseHappenedToTheFile)
{
    const std::string path = WriteParcels();
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(path, InSandbox("bağ.mvz"));
    // The drawing is opened through the link, so the save has to replace the file that the link
    // points to. The link must stay a link, and the narrow permissions must pass to the new file.
    Drawing drawing = Drawing::Open(InSandbox("bağ.mvz"));
    drawing.Save();
    EXPECT_TRUE(fs::is_symlink(InSandbox("bağ.mvz")));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The file is gone, but the drawing still holds its objects, and saving under the same path
    // brings them back.
    fs::remove(path);
    drawing.SaveAs(path);
    EXPECT_EQ(Drawing::Open(path)[0].name, "101/0");

    // Another connection changes the file after the last save. Saving now would wipe out that
    // change, so the save is refused.
    Sql(path, "CREATE TABLE notlar (metin)");
    EXPECT_THAT([&] { drawing.Save(); }, ThrowsMessage<Error>(HasSubstr("başka bir program")));
}

// Each cell of the table of systems that a row of the file names, the number, the number that its geometries name,
// and what GDAL's own reader makes of it.
std::vector<std::string> SystemRecord(const std::string& path)
{
    // The LEFT JOIN keeps the row even if the file does not describe its system, so such a file
    // still gives a record to compare.
    std::vector<std::string> record = Sql(path, R"(
        SELECT c.srs_id || '|' || g.srs_id || '|' || s.srs_name || '|' || s.organization || '|' ||
               s.organization_coordsys_id || '|' || s.definition
        FROM gpkg_contents c JOIN gpkg_geometry_columns g USING (table_name)
             LEFT JOIN gpkg_spatial_ref_sys s ON s.srs_id = g.srs_id
        WHERE c.table_name = 'objects')");
    // The number in a geometry's header, after "GP", the version and the flags, in the order that the flags give.
    for (const std::string& header : Sql(path, "SELECT DISTINCT hex(substr(geom, 1, 8)) FROM objects"))
        record.push_back(header.substr(6, 2) == "01" || header.substr(6, 2) == "03" ? header.substr(8) : header);
    return record;
}

std::string Wkt(int epsg)
{
    OGRSpatialReference system;
    system.importFromEPSG(epsg);
    // GDAL allocates the text and leaves it to the caller, so it is copied before CPLFree gives it
    // back.
    char* wkt = nullptr;
    system.exportToWkt(&wkt);
    const std::string text = wkt;
    CPLFree(wkt);
    return text;
}

TEST(DrawingFile, ANewFileHasTheSystemOfItsDrawingOrTheUndefinedOneInMetres)
{
    const std::string source = WriteParcels();
    Drawing drawing = Drawing::Create(InSandbox("yeni.mvz"));
    drawing.Add(PointAt(0, 0));
    drawing.Save();
    EXPECT_THAT(SystemRecord(InSandbox("yeni.mvz")),
                ElementsAre("-1|-1|Undefined Cartesian SRS|NONE|-1|undefined", "FFFFFFFF"));
    EXPECT_FALSE(Drawing::Open(InSandbox("yeni.mvz")).System());

    const std::optional<CoordinateSystem> system = Drawing::SystemOf(source);
    ASSERT_TRUE(system && system->readable);
    EXPECT_EQ(std::tuple(system->id, system->organization, system->organizationCode),
              std::tuple(5255, "EPSG", 5255));
    Drawing copy = Drawing::Create(InSandbox("kopya.mvz"));
    // The system is set before the first save, so the new file is written with it from the start.
    copy.SetSystem(system);
    copy.Add(PointAt(0, 0));
    copy.Save();
    const std::string definition =
        Sql(source, "SELECT definition FROM gpkg_spatial_ref_sys WHERE srs_id = 5255")[0];
    EXPECT_THAT(SystemRecord(InSandbox("kopya.mvz")),
                ElementsAre("5255|5255|" + system->rowName + "|EPSG|5255|" + definition, "87140000"));
    EXPECT_TRUE(SameSystem(Drawing::Open(InSandbox("kopya.mvz")).System(), system));
    // Now that the file has a system of its own, the drawing can no longer be given another, not
    // even none.
    EXPECT_THAT([&] { copy.SetSystem(std::nullopt); }, ThrowsMessage<Error>(HasSubstr("dosyasınınkidir")));

    // As GDAL reads it, without a complaint, under a name that it takes for a GeoPackage's.
    for (const std::string& file : {InSandbox("yeni.mvz"), InSandbox("kopya.mvz")}) {
        const std::string path = file + ".gpkg";
        fs::create_symlink(file, path);
        std::string complaints;
        // GDAL wants a plain function, so the lambda captures nothing and reaches the string
        // through the user data that the pusher was given.
        const auto hear = [](CPLErr, CPLErrorNum, const char* text) {
            static_cast<std::string*>(CPLGetErrorHandlerUserData())->append(text).append("\n");
        };
        const CPLErrorHandlerPusher listening(hear, &complaints);
        const GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
        ASSERT_TRUE(dataset) << complaints;
        OGRLayer* const objects = dataset->GetLayerByName("objects");
        ASSERT_TRUE(objects) << complaints;
        // The count is not looked at. It is asked for so that complaints which GDAL makes only
        // when it reads the table are heard too.
        objects->GetFeatureCount();
        const OGRSpatialReference* const reference = objects->GetSpatialRef();
        const std::string said = reference && reference->GetName() ? reference->GetName() : "";
        EXPECT_EQ(complaints, "") << path;
        // Compares two truths: the copy must bear the name of its system, and the file without a
        // system must not.
        EXPECT_EQ(said.find("TUREF / TM33") != std::string::npos, file == InSandbox("kopya.mvz")) << said;
    }
}

TEST(DrawingFile, ASystemThatCannotBeReadIsWarnedOfAsOneInDegreesIs)
{
    const auto named = [](int id) {
        return [=](const std::string& path) {
            Sql(path, fmt::format("UPDATE gpkg_geometry_columns SET srs_id = {0}; UPDATE gpkg_contents SET srs_id "
                                  "= {0} WHERE table_name = 'objects'",
                                  id));
        };
    };
    // A system of the file's own, with no organization's code.
    const auto system = [&](int id, const std::string& definition) {
        // The system is described before the geometries are pointed to it, so the file never names
        // one that it does not hold.
        return [=](const std::string& path) {
            Sql(path, fmt::format("INSERT INTO gpkg_spatial_ref_sys VALUES ('Yerel', {}, 'NONE', {}, '{}', '')",
                                  id, id, definition));
            named(id)(path);
        };
    };
    // A null text means that no warning is expected. System 100001 has no organization's code but
    // a readable definition in metres, so it passes; 100002 has the same kind of row with a
    // definition that cannot be read. 4326 can be read but counts in degrees.
    const std::pair<std::function<void(const std::string&)>, const char*> cases[] = {
        {[](auto&) {}, nullptr},
        {named(0), nullptr},
        {named(-1), nullptr},
        {system(100001, Wkt(5254)), nullptr},
        {named(9999), "(9999 numaralı) dosyada tanımlı değil ya da tanımı okunamıyor"},
        {system(100002, "bozuk"), "(100002 numaralı) dosyada tanımlı değil ya da tanımı okunamıyor"},
        {named(4326), "coğrafi (WGS 84)"},
    };
    // Names are warned of too, and each warning names the file.
    {
        Drawing drawing = Drawing::Create(InSandbox("adlar.mvz"));
        drawing.Add(PointAt(0, 0, 0, "ΩΩΩΩΩΩΩ"));
        // This name stays out of the warning, which speaks of one object only.
        drawing.Add(PointAt(0, 0, 0, "Ş"));
        drawing.Save();
        EXPECT_THAT(WarningsAbout(Drawing::Open(InSandbox("adlar.mvz"))),
                    ElementsAre(AllOf(StartsWith(InSandbox("adlar.mvz") + ": 1 objenin adında"),
                                      HasSubstr("ilki \"ΩΩΩΩΩΩΩ\""), HasSubstr("ilk 30 karakterini"))));
    }
    for (int number = 0; const auto& [make, warned] : cases) {
        const std::string path = WriteParcels(1, fmt::format("{}.mvz", number++));
        make(path);
        // The warnings are matched as a whole list, so a second one, or one for a system that is
        // in order, fails the test too.
        const std::vector<std::string> warnings = WarningsAbout(Drawing::Open(path));
        if (warned)
            EXPECT_THAT(warnings, ElementsAre(AllOf(StartsWith(path + ": çizimin koordinat sistemi"),
                                                    HasSubstr(warned), HasSubstr("metre cinsinden"))));
        else
            EXPECT_THAT(warnings, testing::IsEmpty()) << path;
    }
}

TEST(DrawingFile, ANewDrawingKeepsTheOldFileAsABackup)
{
    const std::string path = WriteParcels();
    const std::string before = ReadFile(path);
    Drawing drawing = Drawing::Create(path);
    EXPECT_EQ(ReadFile(path), before) << "nothing is written before the drawing is saved";
    EXPECT_THAT(FilesBeside(path), UnorderedElementsAre("a.mvz"));
    drawing.Save();
    EXPECT_EQ(Drawing::Open(path).Count(), 0);
    // The backup takes the drawing's name with the ending BAK and must equal the old file byte for
    // byte.
    EXPECT_EQ(ReadFile(InSandbox("proje/a.BAK")), before);
    EXPECT_THAT(FilesBeside(path), UnorderedElementsAre("a.mvz", "a.BAK"));

    // A path that cannot become a drawing, such as a folder or a name in a folder that does not
    // exist, is refused at creation, before work has gone into a drawing that could not be saved.
    for (const std::string& bad : {std::string(), InSandbox("proje"), InSandbox("yok/a.mvz")})
        EXPECT_THROW(Drawing::Create(bad), Error) << bad;
}

} // namespace
} // namespace mv::test
