// A registration cut short, by a full or read-only disk or by another program's lock, says why and where, leaves
// no public-use row behind, and a retry leaves exactly one.
#include "small_disk.h"

#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/paths.h"
#include "samples/drawing_file.h"
#include "samples/project_database.h"
#include "sdk/extensions.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace mv::test {
namespace {

using namespace testing;

constexpr double kEast = 485'000;
constexpr double kNorth = 4'420'000;
constexpr char kNoSmallDisk[] = "Only root may make a small disk.";
constexpr char kRegistered[] = "İmar uygulaması tescil bilgileri oluşturuldu.";
// Counts the rows instead of looking for one, so that both a leftover after a failure and a double
// after a retry show up.
constexpr char kPublicUseRows[] = "SELECT count(*) FROM PARSEL WHERE ADAPARSEL = 'DOP' AND PARSELTIP = 5";

// Interim parcels make the first batch, old ones the second, new ones and the public use the third. Each new
// parcel has an old one's owner and a smaller area, so that some of the old area goes to public use.
struct Application {
    // Large enough that the batches need disk space at different moments; the amounts of free
    // space in the full-disk test depend on these two sizes.
    int interim = 40;
    int parcels = 120;

    // As Uyg.MVZ and Uyg.MDB in `folder`. Gives the drawing's path.
    std::string Write(const std::string& folder) const
    {
        samples::ProjectDatabase database;
        samples::DrawingFile drawing;
        // The number 41 comes back as ISLEMID in the TESCIL table, where the full-disk test counts
        // the records by it.
        drawing.items = {{"P_MAP_PROJ", "<RolvexManager><_Metadata><_ISLEM_ID>41</_ISLEM_ID></_Metadata>"
                                        "</RolvexManager>"}};
        double east = kEast;
        // Puts the same key into the database and the drawing, since a parcel has to be found in
        // both. The area is the one in the title record and need not agree with the drawn square,
        // which is 10 by 10 for each parcel.
        const auto add = [&](const std::string& layer, const std::string& key, std::int64_t type, double area) {
            database.parcels.push_back({.ADAPARSEL = key, .PARSELTIP = type, .TAPUYUZOLCUMU = area});
            drawing.objects.push_back({layer, samples::Rectangle(east, kNorth, 10, 10), key, "PARSEL"});
            east += 10;
        };
        for (int i = 1; i <= interim; ++i)
            add("PASIF_PARSEL", fmt::format("300/{}", i), 3, 0);
        // Each pair gives 1000 and takes back 800. With 120 pairs, 120,000 of old area meets
        // 96,000 of new, and the remaining 24,000 is for public use.
        for (int i = 1; i <= parcels; ++i) {
            add("PASIF_PARSEL", fmt::format("101/{}", i), 2, 1000);
            add("PARSEL", fmt::format("201/{}", i), 1, 800);
            // NEREDEN ties the new parcel's owner to the old parcel, for example 201/7 to 101/7.
            database.owners.push_back(
                {.ADAPARSEL = fmt::format("201/{}", i), .NEREDEN = fmt::format("101/{}", i)});
        }
        const std::filesystem::path project(folder);
        database.Write((project / "Uyg.MDB").string());
        drawing.Write((project / "Uyg.MVZ").string());
        // Received values that are read, though none is given.
        platform::WriteFile((project / "METAVERI_Uyg.xml").string(), "<ImarUygulamaKontrol/>");
        return (project / "Uyg.MVZ").string();
    }

    // One record for each interim, old and new parcel and one for the public use: 40 + 2 * 120 + 1
    // = 281 with the default sizes.
    int Records() const { return interim + 2 * parcels + 1; }
};

// The register box is ticked, and with it the renewal of the earlier records.
HostRun Register(const std::string& drawing)
{
    return Play(drawing, fmt::format("command 1\nset edAfterPrj \"{}\"\nclick Tamam\nset cbTescileGonder on\n"
                                     "click Tamam\n",
                                     drawing));
}

// Opens a connection of its own for the one query, so that it reads what is stored in the file and
// not what a registration believes it stored.
std::int64_t Count(const std::string& mdb, const std::string& query)
{
    platform::Connection db(platform::ConnectionStringOf(mdb));
    // Stays -1 if the query gives no row, which cannot be mistaken for a count of 0.
    std::int64_t count = -1;
    db.ForEachRow(query, {}, [&](const platform::Values& row) { count = std::get<std::int64_t>(row.at(0)); });
    return count;
}

// Leaves about `kilobytes` free.
void Fill(const SmallDisk& disk, int kilobytes)
{
    // Opening truncates an earlier filler, so the measure starts again from nothing.
    std::ofstream filler(disk.Path("filler"), std::ios::binary);
    const std::string block(1024, 'x');
    // Flushed after each block, because a write that only reached the stream's buffer would seem
    // to succeed on a full disk. The loop ends at the first block that does not fit.
    while (filler.write(block.data(), block.size()) && filler.flush())
        ;
    filler.close();
    // The disk is full now, so cutting the filler's tail gives back the wanted room: for 20 KB it
    // shrinks by 20,480 bytes. The smaller of the two sizes is taken because the subtraction is
    // unsigned and would wrap around if the filler were shorter than that.
    const auto size = std::filesystem::file_size(disk.Path("filler"));
    std::filesystem::resize_file(disk.Path("filler"), size - std::min<std::uintmax_t>(size, kilobytes * 1024));
}

// Which batch the report says failed, 4 for the public-use row, 0 for none.
int FailedStep(const Lines& report)
{
    // A failed batch starts its line with its number, so "1. tescil grubu (Yeni Parsel) ..." gives
    // 1. The match must be at position 1, which leaves out the line that only tells how many
    // batches were not tried. The first such line decides.
    for (const std::string& line : report)
        if (line.size() > 2 && line[1] == '.' && line.find(". tescil grubu (") == 1)
            return line[0] - '0';
    // Reached only when no batch failed. The line saying that the row was skipped also names the
    // DOP parcel, but not at its start, so it does not count as step 4.
    return std::ranges::any_of(report, [](const std::string& line) { return line.starts_with("DOP parseli"); })
               ? 4
               : 0;
}

TEST(Registration, AFullDiskAtAnyBatchSaysWhyAndARetryLeavesOnePublicUseRow)
{
    SmallDisk disk("disk", 1200);
    if (!disk.Mounted())
        GTEST_SKIP() << kNoSmallDisk;
    const Application application;
    const std::string mdb = disk.Path("Uyg.MDB");
    // Gathers the step reached with each amount of room. The check after the loop wants a success
    // and a failure of each batch among them, so that a change in the size of the files cannot
    // quietly leave a batch untested. Step 4 may occur but is not required.
    std::set<int> failedSteps;
    for (const int free : {0, 8, 16, 20, 24, 28, 32, 36, 64}) {
        SCOPED_TRACE(fmt::format("{} KB free", free));
        // Must go before the project is written again, or there would be no room for it. In the
        // first pass there is no filler, and removing a missing file is no error.
        std::filesystem::remove(disk.Path("filler"));
        // Written anew in each pass, so that the records of the previous retry do not count in
        // this one.
        const std::string drawing = application.Write(disk.Path({}));
        Fill(disk, free);

        const Lines report = Register(drawing).Of("report");
        const int failed = FailedStep(report);
        failedSteps.insert(failed);
        // Enough room: the registration has to be complete, and the retry is not needed.
        if (failed == 0) {
            EXPECT_THAT(report, Contains(kRegistered));
            EXPECT_EQ(Count(mdb, kPublicUseRows), 1);
            continue;
        }
        // The full stop matters: it catches the success line, whose last word is this one.
        EXPECT_THAT(report, Not(Contains(HasSubstr("oluşturuldu."))));
        // The cause is given once, however many batches were left out because of it.
        EXPECT_THAT(report, Contains(HasSubstr(mdb + ": Disk dolu.")).Times(1));
        // A batch failed, so the public-use row may not even be tried, and the report has to say
        // so. In step 4 the row itself failed and these lines do not apply.
        if (failed < 4) {
            EXPECT_THAT(report, Contains(EndsWith("oluşturulamadı. " + mdb + ": Disk dolu.")));
            EXPECT_THAT(report, Contains("Tescil tamamlanmadığı için DOP parseli proje veritabanına yazılmadı."));
            // After batch 1 there are 2 batches left and after batch 2 there is 1. After batch 3
            // none is left, so the line is not asked for.
            if (failed < 3) {
                EXPECT_THAT(report, Contains(fmt::format(
                                        "Tescil yarıda kesildi: sonraki {} tescil grubu denenmedi.", 3 - failed)));
            }
        }
        // Holds for step 4 too: a row whose writing failed may not stay behind.
        EXPECT_EQ(Count(mdb, kPublicUseRows), 0);

        // Once there is room.
        std::filesystem::remove(disk.Path("filler"));
        // The same drawing and database are used again, as a user would after making room. The
        // exact list shows that nothing of the failed attempt is reported any more.
        EXPECT_THAT(Register(drawing).Of("report"), ElementsAre("İmar Uygulaması Kontrol", kRegistered));
        EXPECT_EQ(Count(mdb, kPublicUseRows), 1);
        // Records of batches stored before the failure may not be doubled by the retry, so the
        // total is 281 whichever batch had failed.
        EXPECT_EQ(Count(mdb, "SELECT count(*) FROM TESCIL WHERE ISLEMID = 41"), application.Records());
    }
    // The fills reach every batch.
    EXPECT_THAT(failedSteps, IsSupersetOf({0, 1, 2, 3}));
}

TEST(Registration, ADatabaseHeldByAnotherProgramIsNamedAndARetryLeavesOnePublicUseRow)
{
    const Application application;
    const std::string drawing = application.Write(InSandbox());
    const std::string mdb = InSandbox("Uyg.MDB");
    {
        // Plays the other program. The block ends its transaction and then its connection before
        // the counts and the retry below, which need the file unlocked.
        platform::Connection reader(platform::ConnectionStringOf(mdb));
        const platform::ReadTransaction holding(reader);
        // In SQLite a plain BEGIN takes no lock until the first read, so the transaction alone
        // might not hold the file.
        reader.ForEachRow(kPublicUseRows, {}, [](const platform::Values&) {});
        const Lines report = Register(drawing).Of("report");
        // The first batch already meets the lock, so both others are left out and the public-use
        // row is not written.
        EXPECT_THAT(report, ElementsAre("İmar Uygulaması Kontrol",
                                        "1. tescil grubu (Yeni Parsel) oluşturulamadı. " + mdb +
                                            ": Dosya başka bir program tarafından kilitlenmiş.",
                                        "Tescil yarıda kesildi: sonraki 2 tescil grubu denenmedi.",
                                        "Tescil tamamlanmadığı için DOP parseli proje veritabanına yazılmadı."));
    }
    EXPECT_EQ(Count(mdb, kPublicUseRows), 0);
    // No record of any registration at all, hence no condition on ISLEMID.
    EXPECT_EQ(Count(mdb, "SELECT count(*) FROM TESCIL"), 0);

    EXPECT_THAT(Register(drawing).Of("report"), ElementsAre("İmar Uygulaması Kontrol", kRegistered));
    EXPECT_EQ(Count(mdb, kPublicUseRows), 1);
    EXPECT_EQ(Count(mdb, "SELECT count(*) FROM TESCIL"), application.Records());
}

TEST(Registration, ADiskMountedReadOnlyIsToldOnce)
{
    SmallDisk disk("disk", 1200);
    if (!disk.Mounted())
        GTEST_SKIP() << kNoSmallDisk;
    // The project has to be written while the disk still takes writes.
    const std::string drawing = Application{}.Write(disk.Path({}));
    disk.MakeReadOnly();
    const std::string mdb = disk.Path("Uyg.MDB");
    const std::string before = platform::ReadFile(mdb);

    const HostRun run = Register(drawing);
    EXPECT_THAT(run.Of("report"),
                ElementsAre("İmar Uygulaması Kontrol",
                            "1. tescil grubu (Yeni Parsel) oluşturulamadı. " + mdb + ": Disk salt okunur.",
                            "Tescil yarıda kesildi: sonraki 2 tescil grubu denenmedi.",
                            "Tescil tamamlanmadığı için DOP parseli proje veritabanına yazılmadı."));
    // The report is the only place that tells of the failure; no message box repeats it.
    EXPECT_THAT(run.Of("message"), IsEmpty());
    EXPECT_TRUE(platform::ReadFile(mdb) == before);

    // A service that cannot say why still says what was not made.
    setenv(kWithoutExtensionsVariable, "1", 1);
    // The variable is set only around this run and removed at once, so that later tests are not
    // run without the extensions.
    const HostRun withoutCause = Register(drawing);
    unsetenv(kWithoutExtensionsVariable);
    // The same lines as before, except that the first ends without the path and the cause.
    EXPECT_THAT(withoutCause.Of("report"),
                ElementsAre("İmar Uygulaması Kontrol", "1. tescil grubu (Yeni Parsel) oluşturulamadı.",
                            "Tescil yarıda kesildi: sonraki 2 tescil grubu denenmedi.",
                            "Tescil tamamlanmadığı için DOP parseli proje veritabanına yazılmadı."));
    EXPECT_TRUE(platform::ReadFile(mdb) == before);
}

} // namespace
} // namespace mv::test
