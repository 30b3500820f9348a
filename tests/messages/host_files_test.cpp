// What the host writes and reads of its own tells its cause, in Turkish, whatever the step that failed.
#include "small_disk.h"

#include "host/drawing/drawing.h"
#include "platform/registry.h"
#include "samples/drawing_file.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Place the drawings of these tests in plane coordinates, in metres; the other drawing tests use
// the same corner.
constexpr double kEast = 485'000;
constexpr double kNorth = 4'420'000;
constexpr int kDiskKilobytes = 400;
constexpr char kNoSmallDisk[] = "Only root may make a small disk.";

// Asking for more than fits is allowed. The stream goes bad at the first block that the disk
// refuses and later blocks are dropped, so the disk ends up full and nothing is thrown.
void Fill(const std::string& path, int kilobytes)
{
    std::ofstream filler(path, std::ios::binary);
    const std::string block(1024, 'x');
    for (int i = 0; i < kilobytes; ++i)
        filler << block;
}

// What saving a new drawing of some points says; empty when it was saved.
std::string SaveNewDrawing(const std::string& path)
try {
    // Creating, adding or saving may be the step that runs out of room, so one handler covers all
    // three and the test sees the same kind of text from each.
    host::Drawing drawing = host::Drawing::Create(path);
    for (int i = 0; i < 200; ++i) {
        host::Object point{.name = "N" + std::to_string(i)};
        point.SetPosition({kNorth + i, kEast + i, 0});
        drawing.Add(std::move(point));
    }
    drawing.Save();
    return {};
} catch (const std::exception& failure) {
    return failure.what();
}

// GDAL gives out a new file whose tables it could not make, and later steps fail for the missing tables.
TEST(HostFiles, ANewDrawingOnAFullDiskSaysSoAtEveryFill)
{
    int failures = 0;
    // Goes from 0 to 396 KB in steps of 4, a hundred fills, so that the room runs out at different
    // steps of making the file.
    for (int fill = 0; fill < kDiskKilobytes; fill += 4) {
        // Made inside the loop: the previous disk is unmounted at the end of its pass, so each
        // fill starts from an empty one of the same name.
        SmallDisk disk("disk", kDiskKilobytes);
        if (!disk.Mounted())
            GTEST_SKIP() << kNoSmallDisk;
        Fill(disk.Path("dolgu"), fill);
        const std::string path = disk.Path("yeni.mvz");
        const std::string said = SaveNewDrawing(path);
        // Either the drawing was saved or the message is exactly the path and the cause. Words of
        // a later step, such as one about a missing table, fail here.
        EXPECT_THAT(said, AnyOf(IsEmpty(), path + " kaydedilemedi: Disk dolu.")) << fill << " KB filled";
        failures += !said.empty();
    }
    // Without this the test would also pass if no fill had been large enough to stop the saving.
    EXPECT_GT(failures, 0);
}

// Command 4 writes its drawing through the host.
TEST(HostFiles, TheRemovalsNewDrawingOnAFullDiskSaysSo)
{
    samples::DrawingFile source;
    for (int i = 0; i < 50; ++i)
        source.objects.push_back(
            {"PARSEL", samples::Rectangle(kEast + 20 * i, kNorth, 20, 30), fmt::format("101/{}", i + 1)});
    // The source lies in the sandbox itself, outside the small disk, so the full disk concerns
    // only the new drawing.
    source.Write(InSandbox("in/1.MVZ"));
    // Eight fills, from 272 to 384 KB, which leave at most 128 down to 16 KB for the new drawing.
    for (int fill = 272; fill < kDiskKilobytes; fill += 16) {
        SmallDisk disk("disk", kDiskKilobytes);
        if (!disk.Mounted())
            GTEST_SKIP() << kNoSmallDisk;
        Fill(disk.Path("dolgu"), fill);
        const HostRun run = Play("", fmt::format("command 4\nset \"Taranacak Dizin\" in\nset \"Yeni Dosya Adı\" "
                                                 "\"{}\"\nclick Tamam",
                                                 disk.Path("Temiz.MVZ")));
        for (const std::string& message : run.Of("message"))
            EXPECT_THAT(message, EndsWith("Disk dolu.")) << fill << " KB filled";
    }
}

TEST(HostFiles, SettingsThatCannotBeWrittenSayWhy)
{
    // Mounted over the folder of the settings file before anything is written, so that the file
    // itself lands on the small disk.
    SmallDisk disk("config", 64);
    if (!disk.Mounted())
        GTEST_SKIP() << kNoSmallDisk;
    const platform::RegistryKey key("Morvat6");
    // Written while there is room, and read back at the end to show that neither failed write
    // harmed it.
    key.Write("Sayi", 1);
    const std::string failed = "Ayarlar yazılamadı: " + platform::RegistryFile().string() + ": ";
    // The settings file already takes some of the 64 KB, so this fill uses up what is left.
    Fill(disk.Path("dolgu"), 64);
    EXPECT_THAT([&] { key.Write("Metin", std::string(20'000, 'x')); },
                ThrowsMessage<Error>(failed + "Disk dolu."));
    // Gives the room back, so that the next failure can come only from the read-only mount.
    fs::remove(disk.Path("dolgu"));
    disk.MakeReadOnly();
    EXPECT_THAT([&] { key.Write("Metin", "y"); }, ThrowsMessage<Error>(failed + "Disk salt okunur."));
    EXPECT_EQ(key.ReadAs<std::int32_t>("Sayi"), 1);
}

} // namespace
} // namespace mv::test
