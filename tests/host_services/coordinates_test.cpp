/*
 * Checks that opening a drawing whose coordinate system is geographic or not in metres gives one
 * warning, and that metric or undefined systems give none. A sample file is written first, its
 * system is then replaced by SQL, and only then is it opened. One test reads the warnings from the
 * recording user, the other from the messages of a played host run.
 */
#include "fixture.h"
#include "tests/support/host_run.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <ogr_spatialref.h>

namespace mv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Coordinates = HostFixture;

// As ogr2ogr leaves a file when it is given no target system, or another program gives it its own.
void Declare(const std::string& path, int system)
{
    // Opened without the create flag, so the drawing must have been written before.
    SQLite::Database file(path, SQLite::OPEN_READWRITE);
    if (system > 0) {
        OGRSpatialReference known;
        known.importFromEPSG(system);
        char* wkt = nullptr;
        known.exportToWkt(&wkt);
        // A system the file already lists keeps its row; a plain INSERT would fail on the
        // duplicate key.
        SQLite::Statement add(file, "INSERT OR IGNORE INTO gpkg_spatial_ref_sys VALUES (?, ?, 'EPSG', ?, ?, '')");
        add.bind(1, known.GetName());
        add.bind(2, system);
        add.bind(3, system);
        add.bind(4, wkt);
        add.exec();
        CPLFree(wkt);
    }
    // GeoPackage records the system in both tables, so they are changed together to stay in
    // agreement.
    file.exec(fmt::format("UPDATE gpkg_geometry_columns SET srs_id = {0}; UPDATE gpkg_contents SET srs_id = {0} "
                          "WHERE data_type = 'features'",
                          system));
}

TEST_F(Coordinates, ThatAreNotProjectedMetresAreWarnedOf)
{
    const std::pair<int, const char*> cases[] = {
        {5255, nullptr}, // TUREF / TM33, in metres
        {0, nullptr},    // undefined, as GDAL writes a table without a system
        {-1, nullptr},
        {4326, ": çizimin koordinat sistemi coğrafi (WGS 84): koordinatları derece cinsinden. Kontroller metre "
               "cinsinden projeksiyon koordinatları ister; bu çizimde sonuçları yanlış olur."},
        {2225, ": çizimin koordinat sistemi (NAD83 / California zone 1 (ftUS)) metre cinsinden değil. "},
    };
    for (const auto& [system, warned] : cases) {
        samples::DrawingFile{{Parcel("PARSEL", 0, "101/1")}}.Write(path);
        Declare(path, system);
        // One user serves the whole loop, so warnings left from the previous case would be counted
        // again.
        user.warnings.clear();
        ASSERT_TRUE(host.Open(path)) << system;
        const testing::Matcher<std::vector<std::string>> expected =
            warned ? ElementsAre(StartsWith(path + warned))
                   : testing::Matcher<std::vector<std::string>>(IsEmpty());
        EXPECT_THAT(user.warnings, expected) << system;
    }
}

TEST(CoordinatesInTheHost, InDegreesAreWarnedOfWhenTheDrawingIsOpened)
{
    // A parcel near Ankara, and its neighbour moved 7 m onto it: some ten-thousandths of a degree.
    const std::string path = InSandbox("Derece.MVZ");
    // The first rectangle ends at 32.8541 + 0.0002 = 32.8543 and the second starts at 32.85422, so
    // they overlap by 0.00008 degrees.
    samples::DrawingFile{{{"PARSEL", samples::Rectangle(32.8541, 39.9208, 0.0002, 0.0002), "101/1", "PARSEL"},
                          {"PARSEL", samples::Rectangle(32.85422, 39.9208, 0.0002, 0.0002), "101/2", "PARSEL"}},
                         samples::LandRegistryLayers()}
        .Write(path);
    Declare(path, 4326);

    EXPECT_THAT(Play(path, "").Of("message"),
                ElementsAre(AllOf(StartsWith("1\t" + path + ": çizimin koordinat sistemi coğrafi (WGS 84)"),
                                  HasSubstr("metre cinsinden projeksiyon koordinatları ister"))));
}

} // namespace
} // namespace mv::test
