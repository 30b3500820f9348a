// The programs that a user starts from the shell: what they answer to, and that none of them passes a failure
// over or replaces a file that is there.
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <fmt/core.h>
#include <gdal_priv.h>
#include <gmock/gmock.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Makes one shell word of any text. The shell interprets nothing between single quotes, so a quote
// inside has to close them, stand escaped and open them again: it's becomes 'it'\''s'. An empty
// word becomes '' and still counts as an argument.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char letter : word)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

// The status stays -1 when the shell did not exit normally.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `program` in the sandbox, with nothing on its standard input.
Ran RunInSandbox(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& path = {})
{
    // Relative names in the arguments, such as "ornek", mean places in the sandbox because of this
    // cd.
    std::string line = "cd " + Quoted(InSandbox()) + " && ";
    // The given folder goes in front of the inherited PATH, so its programs hide installed ones of
    // the same name while the rest can still be found.
    if (!path.empty())
        line += "PATH=" + Quoted(path) + ":\"$PATH\" ";
    line += Quoted(program);
    for (const std::string& argument : arguments)
        line += " " + Quoted(argument);
    line += fmt::format(" </dev/null >{} 2>{}", Quoted(InSandbox("out")), Quoted(InSandbox("err")));
    const int status = std::system(line.c_str());
    // The files are read while `ran` is initialized, before the removal below.
    Ran ran{WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadFile(InSandbox("out")),
            platform::ReadFile(InSandbox("err"))};
    // Left in place, the two files would turn up in what `FilesIn` lists of the sandbox.
    fs::remove(InSandbox("out"));
    fs::remove(InSandbox("err"));
    return ran;
}

// Every file below `folder`, by its path from there.
std::set<std::string> FilesIn(const std::string& folder)
{
    // Folders are listed along with files, and the set keeps the paths sorted, which lets callers
    // compare with `ElementsAre`.
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.insert(entry.path().lexically_relative(folder).string());
    return files;
}

// The name goes into the command unquoted, so pass a plain program name. It is looked up on the
// PATH of the test itself, without the folder that `RunInSandbox` can add.
bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null").c_str()) == 0;
}

TEST(Mvsample, AnswersAnythingButAFolderAndACountWithItsUsageAndWritesNothing)
{
    const std::set<std::string> before = FilesIn(InSandbox());
    // Here even --help counts as a refusal, with status 2 and the usage on standard error, unlike
    // the developer scripts below. "12abc" shows that a number with letters after it is no count,
    // and "0" that the count must be above zero.
    const std::vector<std::vector<std::string>> refused = {
        {}, {"--help"}, {"-h"}, {"ornek", "--frobnicate"}, {"ornek", "12abc"}, {"ornek", "0"}, {"a", "1", "2"}};
    for (const auto& arguments : refused) {
        const Ran ran = RunInSandbox(MV_SAMPLE, arguments);
        EXPECT_EQ(ran.status, 2) << testing::PrintToString(arguments);
        EXPECT_THAT(ran.err, StartsWith("Kullanım: mvsample KLASÖR [PARSEL_SAYISI] [--offer]\n"));
    }
    EXPECT_EQ(FilesIn(InSandbox()), before);
}

TEST(Mvsample, ReplacesNoFileThatIsAlreadyThere)
{
    // This first run proves that the sample does write Imar/Imar.MDB. Without it, a change of that
    // path would leave the rest of the test checking a file that is in nobody's way.
    ASSERT_EQ(RunInSandbox(MV_SAMPLE, {"ornek", "240"}).status, 0);
    EXPECT_TRUE(FilesIn(InSandbox("ornek")).contains("Imar/Imar.MDB"));

    // The user's own database where the sample would write one, and nothing else of the sample.
    fs::remove_all(InSandbox("ornek"));
    fs::create_directories(InSandbox("ornek/Imar"));
    platform::WriteFile(InSandbox("ornek/Imar/Imar.MDB"), "kendi verim");
    const Ran ran = RunInSandbox(MV_SAMPLE, {"ornek", "240", "--offer"});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "ornek/Imar/Imar.MDB zaten var.\n");
    EXPECT_EQ(platform::ReadFile(InSandbox("ornek/Imar/Imar.MDB")), "kendi verim");
    // Nothing else of the sample may be there, so the file in the way has to be noticed before the
    // first write.
    EXPECT_THAT(FilesIn(InSandbox("ornek")), ElementsAre("Imar", "Imar/Imar.MDB"));
    EXPECT_FALSE(fs::exists(InSandbox("config"))) << "the dialogs were offered a sample that is not there";
}

// A copy of the tree's own scripts, with the programs that they start replaced by ones that note their arguments.
class DeveloperScripts : public testing::Test {
protected:
    void SetUp() override
    {
        // Each script keeps its place relative to the root, so the paths that the scripts use
        // among themselves still lead somewhere in the sandbox.
        for (const char* script : {"test.sh", "scripts/format.sh", "bench/run.sh", "tests/fuzz/run.sh"}) {
            fs::create_directories(fs::path(InSandbox(script)).parent_path());
            fs::copy_file(InSourceTree(script), InSandbox(script));
        }
        // Stands in for the real package script: the list is empty, and the function notes
        // "install" in the log instead of installing.
        platform::WriteFile(InSandbox("scripts/packages.sh"),
                            "packages=()\ninstall_missing_packages() { echo install >>\"$LOG\"; }\n");
        for (const char* target : {"database", "xml"})
            fs::create_directories(InSandbox(fmt::format("tests/fuzz/cases/{}", target)));
        platform::WriteFile(InSandbox("source.cpp"), "int main() {}\n");
        const std::string noting = fmt::format("#!/bin/sh\necho \"${{0##*/}} $*\" >>{}\n", Quoted(log_));
        for (const char* program : {"path/cmake", "path/ctest", "path/clang-format", "build/release/mvbench",
                                    "build/fuzz/test-bin/mvfuzz"}) {
            fs::create_directories(fs::path(InSandbox(program)).parent_path());
            platform::WriteFile(InSandbox(program), noting);
            fs::permissions(InSandbox(program), fs::perms::owner_all);
        }
        setenv("LOG", log_.c_str(), true);
    }
    // The environment belongs to the whole process and would carry the variable into later tests.
    void TearDown() override { unsetenv("LOG"); }

    // What the script started, a line for each program.
    std::vector<std::string> Started()
    {
        std::vector<std::string> lines;
        if (fs::exists(log_)) {
            std::istringstream text(platform::ReadFile(log_));
            // The number of parallel jobs may differ between machines, so a line is cut where that
            // option begins. A line without it is kept whole, as `substr` then runs to the end.
            for (std::string line; std::getline(text, line);)
                lines.push_back(line.substr(0, line.find(" --parallel")));
            // Removing the log makes each call return only what was started since the last one.
            // With no log, the result is empty.
            fs::remove(log_);
        }
        return lines;
    }

    Ran RunScript(const std::string& script, const std::vector<std::string>& arguments)
    {
        return RunInSandbox(InSandbox(script), arguments, InSandbox("path"));
    }

    const std::string log_ = InSandbox("started.log");
};

TEST_F(DeveloperScripts, AnswerHelpWithAUsageLineAndRefuseWhatTheyDoNotTake)
{
    // Covers unknown options, a word after --check, two presets at once, a missing or unknown fuzz
    // target, a time of zero and arguments beyond the last one taken.
    const struct {
        std::string script;
        std::vector<std::string> arguments;
    } refused[] = {
        {"scripts/format.sh", {"--frobnicate"}},
        {"scripts/format.sh", {"--check", "src"}},
        {"test.sh", {"--frobnicate"}},
        {"test.sh", {"release", "fuzz"}},
        {"bench/run.sh", {"10000"}},
        {"tests/fuzz/run.sh", {}},
        {"tests/fuzz/run.sh", {"nosuch"}},
        {"tests/fuzz/run.sh", {"database", "0"}},
        {"tests/fuzz/run.sh", {"database", "10", "more"}},
    };
    for (const auto& [script, arguments] : refused) {
        const std::string name = script + " " + testing::PrintToString(arguments);
        for (const auto& help : {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"}}) {
            const Ran ran = RunScript(script, help);
            EXPECT_EQ(ran.status, 0) << name;
            // Help that was asked for goes to standard output with status 0; the same usage as an
            // answer to wrong arguments goes to standard error with status 2.
            EXPECT_THAT(ran.out, StartsWith("Kullanım: " + InSandbox(script))) << name;
            EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 1) << name;
        }
        const Ran ran = RunScript(script, arguments);
        EXPECT_EQ(ran.status, 2) << name;
        EXPECT_THAT(ran.err, StartsWith("Kullanım: " + InSandbox(script))) << name;
        EXPECT_THAT(ran.out, IsEmpty()) << name;
        // The log is read once per case, so this covers the two calls for help as well as the
        // refused one.
        EXPECT_THAT(Started(), IsEmpty()) << name;
    }
}

TEST_F(DeveloperScripts, DoWhatTheyAreAskedAsBefore)
{
    // The programs are compared as whole lists, so their order counts: for test.sh the format
    // check comes after the packages and before the first cmake, and the tests run last.
    const struct {
        std::string script;
        std::vector<std::string> arguments;
        std::vector<std::string> started;
    } cases[] = {
        {"scripts/format.sh", {}, {"clang-format -i ./source.cpp"}},
        {"scripts/format.sh", {"--check"}, {"clang-format --dry-run --Werror ./source.cpp"}},
        {"test.sh",
         {"sanitize"},
         {"install", "clang-format --dry-run --Werror ./source.cpp", "cmake --preset sanitize",
          "cmake --build --preset sanitize", "ctest --preset sanitize"}},
        {"bench/run.sh", {}, {"install", "cmake --preset release", "cmake --build --preset release", "mvbench "}},
    };
    for (const auto& [script, arguments, started] : cases) {
        EXPECT_EQ(RunScript(script, arguments).status, 0) << script;
        EXPECT_EQ(Started(), started) << script;
    }
    EXPECT_EQ(RunScript("tests/fuzz/run.sh", {"xml", "7"}).status, 0);
    const std::vector<std::string> fuzzed = Started();
    // Has to be an ASSERT, because the line below reads the fourth entry.
    ASSERT_EQ(fuzzed.size(), 4);
    EXPECT_THAT(fuzzed[3],
                StartsWith("mvfuzz -max_total_time=7 -timeout=20 -artifact_prefix=tests/fuzz/cases/xml/"));
}

TEST(ConvertMdb, SaysSoWhenAnotherProgramMadeNewDuringTheCopy)
{
    // The sample lies outside the source tree and may be absent, in which case the test is
    // skipped.
    const std::string sample = InSourceTree("../shared/data/jet4-project.MDB");
    if (!platform::FileExists(sample))
        GTEST_SKIP() << "There is no " << sample;
    // The other program writes NEW as soon as the copy has begun.
    fs::create_directory(InSandbox("path"));
    // Stands before the real sqlite3 and passes its arguments on. It writes the file only while
    // there is none: without that condition a later call would write the text again and hide that
    // the script had replaced the file.
    platform::WriteFile(InSandbox("path/sqlite3"),
                        "#!/bin/sh\n[ -e Yeni.MDB ] || echo onların >Yeni.MDB\nexec /usr/bin/sqlite3 \"$@\"\n");
    fs::permissions(InSandbox("path/sqlite3"), fs::perms::owner_all);

    const Ran ran = RunInSandbox(InSourceTree("scripts/convert-mdb.sh"), {sample, "Yeni.MDB"}, InSandbox("path"));
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "Yeni.MDB zaten var.\n");
    // The other program's text must still be there, with the line end that echo added.
    EXPECT_EQ(platform::ReadFile(InSandbox("Yeni.MDB")), "onların\n");
    // No working file named after the target may be left behind either.
    EXPECT_THAT(FilesIn(InSandbox()), testing::Not(testing::Contains(StartsWith("Yeni.MDB."))));
}

// A raster of 3 × 3 cells of 10 m, with the lower left corner at (easting, northing), or none in `system`.
std::string WriteRaster(const std::string& name, const char* system, double east = 485'000,
                        double north = 4'420'000)
{
    // The drivers have to be registered before one can be looked up by name.
    GDALAllRegister();
    const std::string path = InSandbox(name);
    const GDALDatasetUniquePtr raster(
        GetGDALDriverManager()->GetDriverByName("GTiff")->Create(path.c_str(), 3, 3, 1, GDT_Float32, nullptr));
    // GDAL counts rows downwards from the upper left corner, so the origin is three cells of 10 m
    // above `north` and the cell height is negative: 4,420,000 gives a top edge of 4,420,030.
    double geotransform[] = {east, 10, 0, north + 30, 0, -10};
    raster->SetGeoTransform(geotransform);
    if (system) {
        OGRSpatialReference reference;
        reference.SetFromUserInput(system);
        raster->SetSpatialRef(&reference);
    }
    // One height per cell, row by row from the top.
    float heights[9] = {900, 901, 902, 903, 904, 905, 906, 907, 908};
    EXPECT_EQ(raster->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 3, 3, heights, 3, 3, GDT_Float32, 0, 0), CE_None);
    // The dataset is closed as the function returns, which writes out the rest of the file, so the
    // path may be handed to another program afterwards.
    return path;
}

// The layer, the type and the kind of geometry of each object of the drawing.
std::vector<std::string> ObjectsOf(const std::string& drawing)
{
    // Keeps GDAL from printing its messages until the function returns. The drawing must exist and
    // have a layer named "objects".
    const CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    const GDALDatasetUniquePtr file(GDALDataset::Open(drawing.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    std::vector<std::string> objects;
    for (const auto& row : *file->GetLayerByName("objects")) {
        const OGRGeometry* geometry = row->GetGeometryRef();
        std::string object = row->GetFieldAsString("layer");
        object += std::string(" ") + row->GetFieldAsString("type");
        // A three-dimensional polygon on UCGEN of type 12 reads "UCGEN 12 POLYGON Z"; an object
        // without geometry ends in "-".
        object +=
            geometry ? fmt::format(" {}{}", geometry->getGeometryName(), geometry->Is3D() ? " Z" : "") : " -";
        objects.push_back(object);
    }
    return objects;
}

TEST(RasterTerrain, RefusesALayerNameWithALineBreak)
{
    const std::string raster = InSandbox("yukseklik.tif");
    // An empty file is no raster, so getting the message about the name shows that the name is
    // checked before the raster is read.
    platform::WriteFile(raster, "");
    for (const std::string layer : {"A\n12", "A\rB", "\n"}) {
        const Ran ran = RunInSandbox(InSourceTree("scripts/raster-terrain.sh"), {raster, "Arazi.MVZ", layer});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, "Tabaka adında satır sonu olamaz.\n");
    }
    // A comma is refused with a message of its own, which repeats the name; the one for line
    // breaks does not.
    const Ran comma = RunInSandbox(InSourceTree("scripts/raster-terrain.sh"), {raster, "Arazi.MVZ", "A,B"});
    EXPECT_EQ(comma.err, "Tabaka adında çift tırnak ya da virgül olamaz: A,B\n");
    EXPECT_FALSE(fs::exists(InSandbox("Arazi.MVZ")));
}

TEST(RasterTerrain, MakesANewDrawingOnlyInASystemOfMetres)
{
    if (!OnPath("gdalsrsinfo"))
        GTEST_SKIP() << "GDAL's programs are not installed";
    // EPSG:5254 counts in metres, EPSG:4326 in degrees and EPSG:2227 in US survey feet. A raster
    // that states no system is accepted as well.
    const struct {
        const char* system;
        double east, north;
        bool made;
    } cases[] = {
        {"EPSG:5254", 485'000, 4'420'000, true},
        {nullptr, 485'000, 4'420'000, true},
        {"EPSG:4326", 32.8, 39.9, false},
        {"EPSG:2227", 6'000'000, 2'000'000, false},
    };
    for (const auto& [system, east, north, made] : cases) {
        const std::string raster = WriteRaster("yukseklik.tif", system, east, north);
        const Ran ran = RunInSandbox(InSourceTree("scripts/raster-terrain.sh"), {raster, "Arazi.MVZ"});
        const std::string name = system ? system : "no system";
        if (made) {
            EXPECT_EQ(ran.status, 0) << name << ran.err;
            // The centres of 3 × 3 cells span 2 × 2 squares, and two triangles in each make 8.
            EXPECT_EQ(ran.out, InSandbox("Arazi.MVZ") + ": UCGEN tabakasına 8 üçgen eklendi.\n") << name;
            EXPECT_EQ(ObjectsOf(InSandbox("Arazi.MVZ")), std::vector<std::string>(8, "UCGEN 12 POLYGON Z"))
                << name;
        } else {
            EXPECT_EQ(ran.status, 1) << name;
            EXPECT_EQ(ran.err, raster + " metre cinsinden bir koordinat sisteminde değil: çizim yapılmadı.\n")
                << name;
            EXPECT_THAT(ran.out, IsEmpty()) << name;
            EXPECT_FALSE(fs::exists(InSandbox("Arazi.MVZ"))) << name;
        }
        // The next case must start without a drawing, or a refusal would seem to have made one and
        // a success would not be a new drawing.
        fs::remove(InSandbox("Arazi.MVZ"));
    }
}

} // namespace
} // namespace mv::test
