// A failure of the disk, of the system or of a file is told by its cause, in Turkish, naming the file.
#include "small_disk.h"

#include "../projectdb/ordinary_user.h"

#include "host/drawing/drawing.h"
#include "mvcontrol/tools/drawing_files.h"
#include "platform/database/connection.h"
#include "platform/paths.h"
#include "samples/drawing_file.h"
#include "tests/support/sandbox.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using platform::Connection;
using platform::ConnectionStringOf;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr double kEast = 485'000;
constexpr double kNorth = 4'420'000;

// Shown as the reason wherever a test is skipped because its disk could not be mounted.
constexpr char kNoSmallDisk[] = "Only root may make a small disk.";

// The file holds exactly one object, which the count after the failed saves relies on.
std::string WriteDrawing(const std::string& path)
{
    samples::DrawingFile{{{"PARSEL", samples::Rectangle(kEast, kNorth, 20, 30), "101/1", "PARSEL"}}}.Write(path);
    return path;
}

// The points are added in memory only, so the file at path still holds what it held. They make the
// next save far larger than that file, enough to overflow the small disk.
host::Drawing WithManyPoints(const std::string& path)
{
    host::Drawing drawing = host::Drawing::Open(path);
    for (int i = 0; i < 20'000; ++i) {
        host::Object point{.name = "N" + std::to_string(i)};
        point.SetPosition({kNorth + i, kEast + i, 0});
        drawing.Add(std::move(point));
    }
    return drawing;
}

TEST(Causes, ASaveThatCannotBeMadeSaysWhy)
{
    SmallDisk disk("disk", 400);
    if (!disk.Mounted())
        GTEST_SKIP() << kNoSmallDisk;
    const std::string path = WriteDrawing(disk.Path("a.mvz"));
    host::Drawing drawing = WithManyPoints(path);
    EXPECT_THAT([&] { drawing.Save(); }, ThrowsMessage<Error>(path + " kaydedilemedi: Disk dolu."));

    // The folder yok is never made. The failed SaveAs must not move the drawing either: the Save
    // further down still names the first path.
    const std::string elsewhere = InSandbox("yok/a.mvz");
    EXPECT_THAT([&] { drawing.SaveAs(elsewhere); },
                ThrowsMessage<Error>(elsewhere + " kaydedilemedi: Böyle bir dosya ya da klasör yok."));

    // The disk is also still short of room, but being read-only is now the cause that is told.
    disk.MakeReadOnly();
    EXPECT_THAT([&] { drawing.Save(); }, ThrowsMessage<Error>(path + " kaydedilemedi: Disk salt okunur."));
    // Neither failed save touched the old file: it opens and has its one parcel, without the
    // 20,000 points.
    EXPECT_EQ(host::Drawing::Open(path).Count(), 1);
}

TEST(Causes, AFolderWithoutPermissionIsNamed)
{
    const std::string path = WriteDrawing(InSandbox("kapalı/a.mvz"));
    // Root passes over file permissions, so these refusals only show when the steps run as an
    // ordinary user.
    AsAnOrdinaryUser([&] {
        host::Drawing drawing = WithManyPoints(path);
        // Without the write right on the folder no file can be made in it, though the drawing's
        // own file may still be written. That the save fails shows that it needs the folder too.
        fs::permissions(InSandbox("kapalı"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THAT([&] { drawing.Save(); }, ThrowsMessage<Error>(path + " kaydedilemedi: Erişim izni yok."));
        // Now the folder can be searched but the file itself cannot be read.
        fs::permissions(path, fs::perms::none);
        EXPECT_THAT([&] { host::Drawing::Open(path); },
                    ThrowsMessage<Error>(path + " açılamadı: Erişim izni yok."));
        // Without the right to search the folder not even the file's presence can be learnt, and
        // this must be told as missing permission, not as a missing file.
        fs::permissions(InSandbox("kapalı"), fs::perms::none);
        EXPECT_THAT([&] { host::Drawing::Open(path); },
                    ThrowsMessage<Error>(path + " açılamadı: Erişim izni yok."));
        EXPECT_THAT([&] { drawing.Save(); }, ThrowsMessage<Error>(path + " kaydedilemedi: Erişim izni yok."));
        // The rights are given back so that the folder can be entered and emptied again.
        fs::permissions(InSandbox("kapalı"), fs::perms::owner_all);
    });
}

TEST(Causes, AFolderOfDrawingsThatCannotBeReadIsNamed)
{
    fs::create_directories(InSandbox("çizimler/kapalı"));
    AsAnOrdinaryUser([&] {
        fs::permissions(InSandbox("çizimler/kapalı"), fs::perms::none);
        // The message names the subfolder that refused, not the folder from which the listing
        // began.
        EXPECT_THAT([&] { ListDrawingFiles(InSandbox("çizimler"), true); },
                    ThrowsMessage<Error>(InSandbox("çizimler/kapalı") + " okunamadı: Erişim izni yok."));
    });
}

TEST(Causes, ADatabaseThatCannotBeWrittenSaysWhy)
{
    SmallDisk disk("disk", 200);
    if (!disk.Mounted())
        GTEST_SKIP() << kNoSmallDisk;
    const std::string path = disk.Path("Proje.MDB");
    Connection db(ConnectionStringOf(path));
    platform::CreateDatabaseFile(db.ConnectionString());
    // No Open comes before this: Execute opens the connection when it has to.
    db.Execute("CREATE TABLE T (K LONGTEXT)");
    // A hundred rows of 10,000 characters come to about a million, more than the disk takes, so
    // one of the inserts fails on the way.
    const auto fill = [&] {
        for (int i = 0; i < 100; ++i)
            db.Execute("INSERT INTO T (K) VALUES (?)", {std::string(10'000, 'x')});
    };
    EXPECT_THAT(fill, ThrowsMessage<Error>(path + ": Disk dolu."));
    // Closing lets go of the file before the disk changes, so the DELETE below has to open it
    // anew.
    db.Close();

    disk.MakeReadOnly();
    // Here the cause speaks of a read-only file, where a drawing on such a disk is told of a
    // read-only disk.
    EXPECT_THAT([&] { db.Execute("DELETE FROM T"); }, ThrowsMessage<Error>(path + ": Dosya salt okunur."));
}

TEST(Causes, ADatabaseWithoutPermissionIsNamed)
{
    const std::string path = InSandbox("Proje.MDB");
    platform::CreateDatabaseFile(ConnectionStringOf(path));
    AsAnOrdinaryUser([&] {
        fs::permissions(path, fs::perms::none);
        // Making the connection does not touch the file; the refusal comes from Open.
        Connection db(ConnectionStringOf(path));
        EXPECT_THAT([&] { db.Open(); }, ThrowsMessage<Error>(path + ": Erişim izni yok."));
    });
}

TEST(Causes, WhatSqliteRefusesForAnotherReasonKeepsItsWords)
{
    Connection db(ConnectionStringOf(InSandbox("Proje.MDB")));
    platform::CreateDatabaseFile(db.ConnectionString());
    db.Execute("CREATE TABLE T (K LONG NOT NULL)");
    // Only the first line is Turkish. SQLite's own words follow it, since they alone name the
    // column, T.K.
    EXPECT_THAT(
        [&] { db.Execute("INSERT INTO T (K) VALUES (NULL)"); },
        ThrowsMessage<Error>(AllOf(StartsWith(InSandbox("Proje.MDB") + ": Değer tablonun kurallarına uymuyor.\n"),
                                   HasSubstr("T.K"))));
}

// What one run of the conversion script left: its exit code and all it wrote to the error stream.
struct Conversion {
    int status;
    std::string complaint;
};

// Runs the script through the shell and waits for it. The quotes keep blanks in a path together,
// and the complaints file is written afresh each time, so a run never shows the words of the one
// before.
Conversion Convert(const std::string& from, const std::string& to)
{
    const std::string complaints = InSandbox("complaints");
    const int status = std::system(
        fmt::format("'{}' '{}' '{}' 2>'{}'", InSourceTree("scripts/convert-mdb.sh"), from, to, complaints)
            .c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as
    // 256, from which WEXITSTATUS takes the 1.
    return {WEXITSTATUS(status), platform::ReadFile(complaints)};
}

TEST(Causes, TheConversionSaysWhyItCannotReadOrWrite)
{
    const std::string sample = InSourceTree("../shared/data/jet4-project.MDB");
    if (!platform::FileExists(sample))
        GTEST_SKIP() << "There is no " << sample;
    const std::string jet = InSandbox("Eski.MDB");
    const std::string bytes = platform::ReadFile(sample);
    const std::string into = InSandbox("Yeni.MDB");
    SmallDisk full("dolu", 20);
    SmallDisk readOnly("kapalı", 200);
    // The content is captured by value because the returned function runs later, in the loop, when
    // the parameter is gone.
    const auto holding = [&](std::string content) { return [=] { platform::WriteFile(jet, content); }; };
    // The cases run in this order on the same source file, and each make puts it into the state it
    // needs. Jet 4 pages have 4096 bytes: 5000 bytes end within the second page and count as cut
    // short, while 8192 are two whole pages, so the fault only shows when a table is read. The
    // last case makes its disk read-only for good.
    const struct {
        std::function<void()> make;
        std::string to;
        std::string complaint;
        bool needsDisk = false;
    } cases[] = {
        {[&] { fs::remove(jet); }, into, jet + " okunamadı: Böyle bir dosya ya da klasör yok.\n"},
        {holding(std::string(4096, 'x')), into, jet + " okunamadı: Bu bir Jet / ACE dosyası değil.\n"},
        {holding(bytes.substr(0, 5000)), into, jet + " okunamadı: Dosya yarım kalmış.\n"},
        {holding(bytes.substr(0, 8192)), into, jet + " okunamadı: Dosya bozuk.\nmdb_read_table: "},
        {holding(bytes), InSandbox("yok/Yeni.MDB"),
         InSandbox("yok/Yeni.MDB") + " yazılamadı: Böyle bir dosya ya da klasör yok.\n"},
        {holding(bytes), full.Path("Yeni.MDB"), full.Path("Yeni.MDB") + " yazılamadı: Disk dolu.\n", true},
        {[&] { holding(bytes)(), readOnly.MakeReadOnly(); }, readOnly.Path("Yeni.MDB"),
         readOnly.Path("Yeni.MDB") + " yazılamadı: Disk salt okunur.\n", true},
    };
    for (const auto& [make, to, complaint, needsDisk] : cases) {
        // The one disk answers for both, as mounting either needs root.
        if (needsDisk && !full.Mounted())
            continue;
        make();
        const Conversion conversion = Convert(jet, to);
        EXPECT_EQ(conversion.status, 1) << complaint;
        // Only the start is compared, since the damaged file's complaint goes on with the words of
        // the reading tool.
        EXPECT_THAT(conversion.complaint, StartsWith(complaint));
        // A conversion that fails must leave nothing at the target, not even a half-written file.
        EXPECT_FALSE(fs::exists(to)) << complaint;
    }
    // The skip comes after the loop, so the cases that need no disk have already been checked.
    if (!full.Mounted())
        GTEST_SKIP() << "The cases of a full or a read-only disk were left out: " << kNoSmallDisk;
}

TEST(Causes, TheConversionSaysWhenItMayNotRead)
{
    const std::string sample = InSourceTree("../shared/data/jet4-project.MDB");
    if (!platform::FileExists(sample))
        GTEST_SKIP() << "There is no " << sample;
    const std::string jet = InSandbox("Eski.MDB");
    platform::WriteFile(jet, platform::ReadFile(sample));
    AsAnOrdinaryUser([&] {
        fs::permissions(jet, fs::perms::none);
        const Conversion conversion = Convert(jet, InSandbox("Yeni.MDB"));
        EXPECT_EQ(conversion.status, 1);
        // The whole text is compared here, so nothing but this one line may reach the error
        // stream.
        EXPECT_EQ(conversion.complaint, jet + " okunamadı: Erişim izni yok.\n");
    });
}

} // namespace
} // namespace mv::test
