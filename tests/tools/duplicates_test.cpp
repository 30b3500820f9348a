/*
 * Runs the host's command 4 on drawings in the sandbox and checks the drawing it makes, the counts
 * it reports and the messages it shows. A test writes its sources in order of age, builds a script
 * with the new file's name, plays it in a host process and reads the saved drawing back as lines
 * of text. The later tests break a run part-way, by a damaged source, a limit on file sizes or a
 * kill, and compare the target's folder with its state before.
 */
#include "drawings.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/tools/source_file.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QProcess>
#include <SQLiteCpp/SQLiteCpp.h>

#include "tests/support/cut_short.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using namespace samples;
using namespace testing;
using testing::IsEmpty;

Feature Point(std::string name, double east, double north)
{
    return {"PKN", At(east, north), std::move(name)};
}

// Each is a day younger than the one written before it.
void Write(std::string_view name, const DrawingFile& drawing)
{
    // Static, so the age keeps falling through the whole process: the first file is dated 999 days
    // back, the next 998. The order of the calls thus decides the order of age, whatever the file
    // names are. The time is set after the file is written, since writing would make it the
    // present.
    static auto age = std::chrono::days(1000);
    drawing.Write(InSandbox(name));
    fs::last_write_time(InSandbox(name), fs::file_time_type::clock::now() - --age);
}

// The script ends with the click that starts the run, and a caller appends what should follow,
// such as "dump list". The extra steps come just before that click, so they can still change the
// boxes of the dialog.
std::string Removal(std::string_view newFile, std::string_view steps = {}, std::string_view folder = "in")
{
    return fmt::format("command 4\nset edPath \"{}\"\nset edNewFile \"{}\"\n{}\nclick Tamam\n", folder, newFile,
                       steps);
}

// The report's files, objects, removed and kept.
std::vector<int> Counts(const HostRun& run)
{
    // Four rows are taken because the fifth is the elapsed time, which differs between runs. The
    // number follows the last tab, and stoi skips that tab as white space: a row that ends in
    // "\t13" gives 13.
    std::vector<int> counts;
    for (const std::string& row : run.Of("row") | std::views::take(4))
        counts.push_back(std::stoi(row.substr(row.rfind('\t'))));
    return counts;
}

// The messages must match exactly, and none are expected by default, so a warning that a test does
// not announce makes it fail.
std::vector<int> Remove(std::string_view newFile, std::string_view steps = {}, const Lines& told = {})
{
    const HostRun run = Play("", Removal(newFile, steps) + "dump list");
    EXPECT_EQ(run.Of("message"), told);
    return Counts(run);
}

std::string Unread(int count, std::string_view named)
{
    return fmt::format("1\tDizindeki {} .MVZ girdisi çizim dosyası olmadığından okunmadı: {}", count, named);
}

TEST(Duplicates, AreLeftOutOfTheSavedDrawing)
{
    const Ring ring{At(0, 0), At(20, 0), At(20, 30), At(0, 30)};
    // The same ring, begun at another corner and run the other way round, with one corner 0.05 mm
    // off.
    const Ring backwards{At(20, 30.00005), At(20, 0), At(0, 0), At(0, 30)};
    // The name sorts last but the file is the oldest, so its objects come first in the result. Its
    // two equal points both survive, because the first drawing is copied without a test. The text
    // is not counted.
    Write("in/z_oldest.mvz", {{{"PARSEL", Polygon{ring}, "101/1", "PARSEL", 612.5},
                               Point("1", 5, 5),
                               Point("1", 5, 5),
                               {"YOL", Path{{At(1, 1), At(9, 1)}}, "2"},
                               {.layer = "YAZI", .geometry = At(3, 3), .type = 5, .text = "not copied"}},
                              {{"BOS"}, {"PARSEL", 0x2040FF, 2}}});
    // Three of these go: the reversed ring, although its layer differs, the point 0.09 mm off on
    // each axis, and the second unnamed point at 7,7. The point 2 mm off stays, and so do "a" and
    // "A", which differ in case. The object without a place is not counted, which makes 4 + 9 = 13
    // scanned objects.
    Write("in/a_newer.MVZ", {{{"ESKI", Polygon{backwards}, "101/1"},
                              {"PARSEL", Polygon{ring}, "101/2"},
                              Point("1", 5.00009, 4.99991),
                              Point("1", 5.002, 5),
                              Point("2", 1, 1),
                              Point("", 7, 7),
                              Point("a", 7, 7),
                              Point("A", 7, 7),
                              Point("", 7, 7),
                              {.layer = "PKN", .name = "nowhere", .type = 1}}});
    platform::WriteFile(InSandbox("in/notes.txt"), "no drawing");

    const HostRun run = Play("", Removal("Temiz.MVZ") + "dump list");
    EXPECT_THAT(run.Of("row"),
                ElementsAre("0\tToplam taranan dosya sayısı\t2", "0\tToplam taranan obje sayısı\t13",
                            "0\tÇıkarılan obje sayısı\t3", "0\tToplam kalan obje sayısı\t10",
                            StartsWith("0\tİşlem Süresi (sn)\t")));
    const host::Drawing clean = Saved("Temiz.MVZ");
    EXPECT_THAT(Contents(clean), ElementsAre("PARSEL 101/1 0,0 20,0 20,30 0,30 0,0", "PKN 1 5,5", "PKN 1 5,5",
                                             "YOL 2 1,1 9,1", "PARSEL 101/2 0,0 20,0 20,30 0,30 0,0",
                                             "PKN 1 5.002,5", "PKN 2 1,1", "PKN 7,7", "PKN a 7,7", "PKN A 7,7"));
    EXPECT_TRUE(clean[0].IsClosed());
    EXPECT_EQ(clean[0].deedArea, 612.5);
    EXPECT_EQ(clean.Layers()[clean[0].layer], (host::LayerLook{0x2040FF, 2}));
    // The only object on this layer was left out as a duplicate, so the layer must not appear
    // either.
    EXPECT_EQ(clean.Layers().Find("ESKI"), kNoLayer);
}

// Names that a record of 30 bytes in code page 1254 cannot hold whole, and pairs of them that it cannot tell
// apart.
TEST(Duplicates, KeepTheirWholeNamesAndAreToldApartByThem)
{
    const std::string house = "B" + std::string(28, 'B') + "🏠";
    const std::string place = "Kırkağaç Yeşilçayır Mahallesi Güneydoğu Kıyısı";
    // The two names agree in their first 31 characters. If names were compared after a cut to 30,
    // this pair and the names of 40 and 30 times "C" would each count as equal, and seven objects
    // would go instead of five.
    const std::string d1 = std::string(31, 'D') + "1";
    const std::string d2 = std::string(31, 'D') + "2";
    const Path road{{At(0, 0), At(40, 0)}};
    Write("in/1.MVZ", {{{"YOL", road, std::string(40, 'C')},
                        Point(house, 1, 1),
                        Point(place, 2, 2),
                        Point(d1, 3, 3),
                        Point("ΩΩΩΩΩΩ", 4, 4)}});
    Write("in/2.MVZ", {{{"YOL", road, std::string(40, 'C')},
                        {"YOL", road, std::string(30, 'C')},
                        Point(house, 1, 1),
                        Point(place, 2, 2),
                        Point(d1, 3, 3),
                        Point(d2, 3, 3),
                        Point("ΩΩΩΩΩΩ", 4, 4),
                        Point("ΩΩΩΩΩΩΩ", 4, 4)}});

    const HostRun run = Play("", Removal("Temiz.MVZ") + "dump list");
    EXPECT_THAT(run.Of("message"), Each(StartsWith("1\t"))) << "only that the lists show \"?\" for some letters";
    EXPECT_THAT(Counts(run), ElementsAre(2, 13, 5, 8));
    EXPECT_THAT(Contents(Saved("Temiz.MVZ")),
                ElementsAre("YOL " + std::string(40, 'C') + " 0,0 40,0", "PKN " + house + " 1,1",
                            "PKN " + place + " 2,2", "PKN " + d1 + " 3,3", "PKN ΩΩΩΩΩΩ 4,4",
                            "YOL " + std::string(30, 'C') + " 0,0 40,0", "PKN " + d2 + " 3,3", "PKN ΩΩΩΩΩΩΩ 4,4"));
}

// Gives the first column of each row as text. The file is opened for writing because a test also
// alters its sources through this function.
std::vector<std::string> Sql(std::string_view name, const std::string& sql)
{
    SQLite::Database file(InSandbox(name), SQLite::OPEN_READWRITE);
    std::vector<std::string> cells;
    for (SQLite::Statement statement(file, sql); statement.executeStep();)
        cells.push_back(statement.getColumn(0).getString());
    return cells;
}

// The number of the system that each of the file's tables of its objects names, and the definition of that number.
std::vector<std::string> SystemOf(std::string_view name)
{
    // The join yields no row for a number that has no definition, so such a file would give one
    // line instead of two and fail the comparison.
    return Sql(name, R"(SELECT 'contents ' || srs_id FROM gpkg_contents WHERE table_name = 'objects' UNION ALL
                        SELECT 'columns ' || g.srs_id || ' ' || s.definition FROM gpkg_geometry_columns g
                        JOIN gpkg_spatial_ref_sys s USING (srs_id) WHERE table_name = 'objects')");
}

TEST(Duplicates, GiveTheNewDrawingTheCoordinateSystemOfTheirSources)
{
    Write("in/1.MVZ", {{Point("1", 0, 0)}});
    Write("in/2.MVZ", {{Point("2", 0, 0)}});
    EXPECT_THAT(Remove("Temiz.MVZ"), ElementsAre(2, 2, 0, 2));
    EXPECT_EQ(SystemOf("Temiz.MVZ"), SystemOf("in/1.MVZ"));
    EXPECT_THAT(SystemOf("Temiz.MVZ"),
                ElementsAre("contents 5255", StartsWith("columns 5255 PROJCS[\"TUREF / TM33\"")));

    // In degrees, and then undefined, as a file that another program made may be.
    Write("in/3.MVZ", {{Point("3", 0, 0)}});
    Write("in/4.MVZ", {{Point("4", 0, 0)}});
    Sql("in/3.MVZ", "UPDATE gpkg_geometry_columns SET srs_id = 4326; UPDATE gpkg_contents SET srs_id = 4326");
    Sql("in/4.MVZ", "UPDATE gpkg_geometry_columns SET srs_id = 0; UPDATE gpkg_contents SET srs_id = 0");
    const HostRun run = Play("", Removal("Temiz.MVZ") + "dump list");
    // The first message is about the file in degrees. The second names the oldest drawing and the
    // first one that disagrees with it; in/4.MVZ disagrees too but brings no message of its own.
    EXPECT_THAT(run.Of("message"),
                ElementsAre(AllOf(StartsWith("1\t" + InSandbox("in/3.MVZ")), HasSubstr("derece cinsinden")),
                            "1\t" + InSandbox("in/1.MVZ") + " (TUREF / TM33 (EPSG:5255)) ile " +
                                InSandbox("in/3.MVZ") +
                                " (WGS 84 (EPSG:4326)) farklı koordinat sistemlerinde. Yeni çizimin koordinat "
                                "sistemi tanımsız (metre cinsinden) olarak kaydedilecek."));
    EXPECT_THAT(Counts(run), ElementsAre(4, 4, 0, 4));
    EXPECT_THAT(SystemOf("Temiz.MVZ"), ElementsAre("contents -1", "columns -1 undefined"));
}

TEST(Duplicates, AreFoundAmongManyOfOneName)
{
    DrawingFile first;
    DrawingFile second;
    for (int i = 1; i <= 400; ++i) {
        // The offset of 0.09 mm changes sign from line to line, so that matches are tried on both
        // sides of the exact coordinates.
        const double jitter = i % 2 ? 0.00009 : -0.00009;
        // The middle points of neighbouring lines lie 1 mm apart, while the lines share both ends
        // and have no name, so only that one vertex tells them apart.
        first.objects.push_back({"YOL", Path{{At(0, 0), At(i * 0.001, 10), At(50, 50)}}});
        second.objects.push_back({"YOL", Path{{At(50 + jitter, 50 + jitter), At(i * 0.001 + jitter, 10 + jitter),
                                               At(jitter, jitter)}}});
        // At 0.3 mm from its counterpart this line is no duplicate. Of 400 + 800 lines only the
        // 400 shifted, reversed ones go, which leaves 800.
        second.objects.push_back({"YOL", Path{{At(0, 0), At(i * 0.001, 10.0003), At(50, 50)}}});
    }
    Write("in/1.MVZ", first);
    Write("in/2.MVZ", second);
    EXPECT_THAT(Remove("Temiz.MVZ"), ElementsAre(2, 1200, 400, 800));
}

TEST(Duplicates, TakeTheChosenTypesAndFolders)
{
    Write("in/top.MVZ", {{Point("1", 0, 0), {"YOL", Path{{At(0, 0), At(5, 0)}}}}});
    Write("in/sub.mvz/deep.MVZ", {{Point("2", 0, 0)}});
    // Leads from the subfolder back to its parent. A search that followed it would come upon
    // top.MVZ again, and the count of two files below would not hold.
    fs::create_directory_symlink("..", InSandbox("in/sub.mvz/loop"));
    fs::create_symlink("self.MVZ", InSandbox("in/self.MVZ"));

    const std::string loop = "self.MVZ (kendine dönen bağlantı)";
    // Without subfolders, the folder whose name ends in .mvz is itself listed as an entry that was
    // not read. The next run searches it, and the warning then names the link alone.
    EXPECT_THAT(Remove("1.MVZ", {}, {Unread(2, loop + ", sub.mvz (klasör)")}), ElementsAre(1, 2, 0, 2));
    EXPECT_THAT(Remove("2.MVZ", "set cbSubDir on\nset cbPoly off", {Unread(1, loop)}), ElementsAre(2, 2, 0, 2));
    EXPECT_THAT(Contents(Saved("2.MVZ")), ElementsAre("PKN 1 0,0", "PKN 2 0,0"));
    // The dialog remembers the other two boxes.
    EXPECT_THAT(Remove("3.MVZ", "set cbPoint off", {Unread(1, loop)}), ElementsAre(2, 0, 0, 0));
}

// They are named once, the first five of them, and the drawings beside them are copied as ever.
TEST(Duplicates, NameTheEntriesThatAreNoDrawings)
{
    Write("in/a.MVZ", {{Point("1", 0, 0)}});
    Write("in/deep/b.MVZ", {{Point("2", 0, 0)}});
    fs::create_symlink("yok.MVZ", InSandbox("in/deep/dangling.MVZ"));
    fs::create_symlink("loop2.mvz", InSandbox("in/deep/loop1.mvz"));
    fs::create_symlink("loop1.mvz", InSandbox("in/deep/loop2.mvz"));
    // Opening a pipe that has no writer blocks by default, so a run that tried to read this entry
    // would hang until the time limit.
    ASSERT_EQ(mkfifo(InSandbox("in/fifo.MVZ").c_str(), 0600), 0);
    fs::create_directories(InSandbox("in/empty.MVZ"));
    fs::create_directories(InSandbox("in/other.mvz"));
    // A link that leads to a real drawing is read like one. Its point repeats that of a.MVZ, which
    // accounts for the one removed object in each run below.
    fs::create_symlink("a.MVZ", InSandbox("in/link.MVZ"));

    EXPECT_THAT(Remove("Temiz.MVZ", "set cbSubDir on",
                       {Unread(4, "deep/dangling.MVZ (hiçbir yere varmayan bağlantı), deep/loop1.mvz (kendine "
                                  "dönen bağlantı), deep/loop2.mvz (kendine dönen bağlantı), fifo.MVZ (dosya "
                                  "değil)")}),
                ElementsAre(3, 3, 1, 2));
    EXPECT_THAT(Remove("Temiz.MVZ", "set cbSubDir off",
                       {Unread(3, "empty.MVZ (klasör), fifo.MVZ (dosya değil), other.mvz (klasör)")}),
                ElementsAre(2, 2, 1, 1));
    for (int i = 1; i <= 3; ++i)
        fs::create_symlink("yok", InSandbox(fmt::format("in/x{}.MVZ", i)));
    // Six entries cannot be read now. The first five are named in alphabetical order, and the dots
    // stand in for x3.MVZ.
    EXPECT_THAT(Remove("Temiz.MVZ", {},
                       {Unread(6, "empty.MVZ (klasör), fifo.MVZ (dosya değil), other.mvz "
                                  "(klasör), x1.MVZ (hiçbir yere varmayan bağlantı), x2.MVZ "
                                  "(hiçbir yere varmayan bağlantı) …")}),
                ElementsAre(2, 2, 1, 1));
}

TEST(Duplicates, NeverCostADrawingThatHasTheNewName)
{
    Write("in/Old.MVZ", {{Point("old", 0, 0)}});
    Write("in/Source.MVZ", {{Point("1", 0, 0), Point("1", 0, 0)}});
    const std::string old = platform::ReadFile(InSandbox("in/Old.MVZ"));
    const std::string source = platform::ReadFile(InSandbox("in/Source.MVZ"));
    fs::create_directory_symlink("in", InSandbox("link"));

    // The new file is the oldest, and still the other one is copied without a test.
    for (const char* spelling : {"link/../in/old.mvz", "link\\Old.MVZ", "in/Old.MVZ"})
        EXPECT_THAT(Remove(spelling), ElementsAre(2, 2, 0, 2)) << spelling;

    // Finished runs move the earlier file to a backup name, so the old drawing is looked for by
    // its content, which must be there exactly once after three runs.
    Lines files;
    for (const auto& file : fs::directory_iterator(InSandbox("in")))
        files.push_back(platform::ReadFile(file.path().native()));
    EXPECT_EQ(std::ranges::count(files, old), 1);
    EXPECT_TRUE(platform::ReadFile(InSandbox("in/Source.MVZ")) == source);
}

TEST(Duplicates, HaveNothingToDoWithoutDrawings)
{
    fs::create_directory(InSandbox("in"));
    EXPECT_THAT(Remove("Temiz.MVZ"), ElementsAre(0, 0, 0, 0));

    // A folder that does not exist gives an error, which names it without the trailing backslash,
    // and still a report, with four zeros.
    const HostRun missing = Play("", Removal("Temiz.MVZ", {}, "yok\\\\") + "dump list");
    EXPECT_THAT(missing.Of("message"),
                ElementsAre("2\tyok dizini tarama işleminde hata Invalid starting directory"));
    EXPECT_THAT(Counts(missing), ElementsAre(0, 0, 0, 0));

    Write("in/1.MVZ", {{Point("1", 0, 0)}});
    // Cancelling the dialog must print nothing and make no file, although there is a drawing to
    // read.
    EXPECT_THAT(Play("", "command 4\nset edPath in\nset edNewFile Temiz.MVZ\nclick İptal").output, IsEmpty());
    EXPECT_FALSE(fs::exists(InSandbox("Temiz.MVZ")));
}

// The command has ended, with no report, when another can be started.
void ExpectOnlyError(const std::string& script, const std::string& part)
{
    // One matcher stands for the whole output, so a row of a report or a second message fails the
    // test as well.
    EXPECT_THAT(Play("", script + "command 4").output,
                ElementsAre(AllOf(StartsWith("message\t2\t"), HasSubstr(part))));
}

TEST(Duplicates, EndWithAnErrorAndNoReport)
{
    Write("in/1.MVZ", {{Point("1", 0, 0)}});
    ExpectOnlyError(Removal("yok/Temiz.MVZ"), "yok/Temiz.MVZ");

    platform::WriteFile(InSandbox("in/bozuk.MVZ"), platform::ReadFile(InSandbox("in/1.MVZ")).substr(0, 5000));
    ExpectOnlyError(Removal("Temiz.MVZ"), "in/bozuk.MVZ");
}

// A limit on the size of files, which the host inherits, stands in for the disk.
class SmallDisk {
public:
    explicit SmallDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard one stays, since an unprivileged process could
        // not raise it again afterwards.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallDisk()
    {
        // The limit goes back first, while the signal is still ignored, so that no write in
        // between can end the test process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit takes
    // effect. A write past the limit then fails with an error instead of ending the process, and
    // the host inherits this along with the limit.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Every file and folder beside the target, with the size and a hash of each file; the settings and the temporary
// files apart.
std::map<std::string, std::string> Beside()
{
    // Ordered by name, so the order in which the folder is listed does not affect the comparison.
    // Folders are not looked into.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(InSandbox()))
        if (const std::string name = entry.path().filename(); name != "config" && name != "tmp") {
            const std::string content = entry.is_regular_file() ? platform::ReadFile(entry.path().native()) : "";
            entries[name] = entry.is_regular_file()
                                ? fmt::format("{} bytes, {:x}", content.size(), std::hash<std::string>()(content))
                                : "folder";
        }
    return entries;
}

// A run that does not finish is tried with no file of the new name, and with one that has a backup of its own.
void ExpectTargetAsItWas(const std::function<void()>& failingRun)
{
    // Clears away a target from an earlier call, so that the first round starts without one. The
    // second round leaves its target and backup behind, and a caller may build on them.
    fs::remove(InSandbox("Temiz.MVZ"));
    for (const bool earlier : {false, true}) {
        if (earlier) {
            Write("Temiz.MVZ", {{Point("earlier", 0, 0)}});
            platform::WriteFile(InSandbox("Temiz.BAK"), "the backup of another run");
        }
        const auto before = Beside();
        failingRun();
        EXPECT_EQ(Beside(), before) << earlier;
    }
}

TEST(Duplicates, ThatFailLeaveTheTargetAsItWas)
{
    for (int sheet = 0; sheet < 30; ++sheet)
        Write(fmt::format("in/{:02}.MVZ", sheet), {{Point(std::to_string(sheet), sheet, 0)}});
    const std::string sheet = InSandbox("in/15.MVZ");
    // Rewriting the sheet would make it the youngest. With its old time back it stays sixteenth of
    // thirty, so the error comes in the middle of the order.
    const auto age = fs::last_write_time(sheet);
    platform::WriteFile(sheet, platform::ReadFile(sheet).substr(0, 5000));
    fs::last_write_time(sheet, age);
    ExpectTargetAsItWas([] { ExpectOnlyError(Removal("Temiz.MVZ"), "in/15.MVZ"); });

    // Once it finishes, the earlier file is the backup, and the backup before it makes way.
    fs::remove(sheet);
    // The target and its backup are still there from the second round above, so this run has to
    // set both aside: the target becomes Temiz.BAK, and the former backup becomes Temiz.BAK1.
    EXPECT_THAT(Remove("Temiz.MVZ"), ElementsAre(29, 29, 0, 29));
    EXPECT_THAT(Contents(Saved("Temiz.BAK")), ElementsAre("PKN earlier 0,0"));
    EXPECT_EQ(platform::ReadFile(InSandbox("Temiz.BAK1")), "the backup of another run");
    EXPECT_EQ(Saved("Temiz.MVZ").Count(), 29);
}

TEST(Duplicates, ThatFillTheDiskLeaveTheTargetAsItWasAndReportNothing)
{
    DrawingFile large;
    // The points lie a metre apart, so none is a duplicate and all 20,000 have to be saved, more
    // than the limit below lets one file hold.
    for (int i = 0; i < 20'000; ++i)
        large.objects.push_back(Point("", i, 0));
    Write("in/1.MVZ", large);
    ExpectTargetAsItWas([] {
        // Lives only as long as the run, so the next round can write its files without the limit.
        const SmallDisk disk(400'000);
        ExpectOnlyError(Removal("Temiz.MVZ"), "Temiz.MVZ");
    });
}

// Stopped by force after each step in turn that changes the target's folder, the save's own among them.
TEST(Duplicates, ThatAreCutShortAnywhereLeaveTheOldDrawingOrTheNewOne)
{
    Write("in/1.MVZ", {{Point("1", 0, 0), Point("2", 0, 0)}});
    Write("out/Temiz.MVZ", {{Point("earlier", 0, 0)}});
    const std::string old = platform::ReadFile(InSandbox("out/Temiz.MVZ"));
    const std::string script = InSandbox("removal.txt");
    // The script comes from a file, because the host is started without a pipe to its standard
    // input.
    platform::WriteFile(script, Removal("out/Temiz.MVZ") + "dump list\n");
    const std::string host = InInstallation("mvhost");
    const std::string folder = InSandbox("out/");
    const auto inFolder = [&](const Lines& paths) {
        // Steps elsewhere, such as in the folders for settings and temporary files, do not count.
        // The paths are compared as the calls give them, so they must begin with the full name of
        // the folder.
        return std::ranges::any_of(paths, [&](const std::string& path) { return path.starts_with(folder); });
    };

    int step = 1;
    for (bool cut = true; cut; ++step) {
        // Each round starts from a folder that holds nothing but the old drawing, so the remains
        // of one cut cannot affect the next.
        fs::remove_all(folder);
        fs::create_directory(folder);
        platform::WriteFile(InSandbox("out/Temiz.MVZ"), old);
        cut = CutShortAfter(
            step,
            [&] {
                const int quiet = open("/dev/null", O_WRONLY);
                dup2(quiet, STDOUT_FILENO);
                // The script names its files relative to the sandbox. If the start fails, the
                // child simply ends and the round counts as not cut.
                if (chdir(InSandbox().c_str()) == 0)
                    execl(host.c_str(), "mvhost", "--script", script.c_str(), nullptr);
            },
            inFolder);

        // Whatever the moment of the cut, the target must open as a drawing. Two objects mean the
        // new one, and then the old one must be the backup; otherwise the old file must be there
        // byte for byte.
        const host::Drawing after = Saved("out/Temiz.MVZ");
        if (after.Count() == 2)
            EXPECT_THAT(Contents(Saved("out/Temiz.BAK")), ElementsAre("PKN earlier 0,0")) << step;
        else
            EXPECT_TRUE(platform::ReadFile(InSandbox("out/Temiz.MVZ")) == old) << step;
        // The round that is not cut must have saved the new drawing; without this check a host
        // that never started would pass, since the old file would be intact.
        EXPECT_TRUE(cut || after.Count() == 2) << step;
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_THAT(entry.path().filename().native(), Not(StartsWith(".mvhost-"))) << step;
    }
    // With n counted steps, round n + 1 is the first that is not cut, and the loop then leaves
    // step at n + 2. The check therefore asks for at least four steps.
    EXPECT_GT(step, 5) << "the save has a step of its own for each name that it changes";
}

// The processor time that a process has used, in clock ticks: fields 14 and 15 of its status, counting from 1.
long ProcessorTicks(qint64 process)
{
    std::ifstream status(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(status, line);
    // The name stands in parentheses and may itself hold spaces or parentheses, so the last
    // closing one is looked for. Adding 2 skips it and the space after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2)); // from field 3, after the name
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14)
            ticks += std::stol(field);
    return ticks;
}

// Stopped by force part-way: after half a second of processor time, of some three that the run would take.
TEST(Duplicates, ThatAreKilledLeaveTheTargetAsItWas)
{
    DrawingFile sheet;
    for (int i = 0; i < 100'000; ++i)
        sheet.objects.push_back(Point(std::to_string(i), i * 0.01, 0));
    Write("in/0.MVZ", sheet);
    // Seven copies of the first sheet, each dated an hour after the one before, give the host
    // 700,000 objects to compare, so that it is still busy when it is killed.
    for (int copy = 1; copy < 8; ++copy) {
        const std::string name = fmt::format("in/{}.MVZ", copy);
        fs::copy_file(InSandbox("in/0.MVZ"), InSandbox(name));
        fs::last_write_time(InSandbox(name),
                            fs::last_write_time(InSandbox("in/0.MVZ")) + std::chrono::hours(copy));
    }

    ExpectTargetAsItWas([] {
        QProcess host;
        host.setWorkingDirectory(ToQt(InSandbox()));
        host.start(ToQt(InInstallation("mvhost")), {"--script", "-"});
        const std::string script = Removal("Temiz.MVZ") + "dump list\n";
        host.write(script.data(), std::ssize(script));
        host.closeWriteChannel();
        ASSERT_TRUE(host.waitForStarted());
        // Processor time is measured instead of elapsed time, so a busy machine does not bring the
        // kill too early. At 100 ticks a second the loop ends at 50. The short wait in its body
        // also lets QProcess notice that the host has ended.
        while (host.state() == QProcess::Running && ProcessorTicks(host.processId()) < sysconf(_SC_CLK_TCK) / 2)
            host.waitForFinished(10);
        host.kill();
        host.waitForFinished();
        // Shows that the kill met a running host; one that had finished by itself would report a
        // normal exit.
        EXPECT_EQ(host.exitStatus(), QProcess::CrashExit);
        EXPECT_THAT(host.readAllStandardOutput().toStdString(), Not(HasSubstr("Toplam")));
    });
}

using SourceLayers = ModuleTest;

TEST_F(SourceLayers, ThatTheFileLacksAreLayer0)
{
    Open({.layers = {{"ADA"}}});
    Write("1.MVZ", {{Point("1", 0, 0)}});
    SourceFile source(InSandbox("1.MVZ"), {ObjectKind::Point});
    // The source has no layer 200, so the object goes to a layer named "0". The open drawing has
    // only "ADA", at index 0, so the new layer is added behind it and gets index 1.
    EXPECT_EQ(source.TargetLayer(200), 1);
    EXPECT_THAT(Morvat3::GetLayerNames(false), ElementsAre("ADA", "0"));
}

} // namespace
} // namespace mv::test
