/*
 * Checks against real files that paths are found whatever their case and separators, how
 * extensions are split off, how failures are reported, and how long a private folder lives.
 */
#include "platform/paths.h"
#include "platform/system.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::platform {
namespace {

namespace fs = std::filesystem;
using test::InSandbox;

TEST(Paths, EitherSeparatorAndAnyCaseFindTheFile)
{
    fs::create_directory(InSandbox("Help"));
    WriteFile(InSandbox("Help/proje.mdb"), "içerik");

    EXPECT_EQ(ReadFile(InSandbox("HELP\\PROJE.MDB")), "içerik");
    EXPECT_TRUE(SameFile(InSandbox("help/../Help/Proje.mdb"), InSandbox("Help/proje.mdb")));
    // The file does not exist: the folder takes its spelling from the disk, and the new name stays
    // as given.
    EXPECT_EQ(NativePath(InSandbox("HELP\\Yeni.MVZ")), InSandbox("Help/Yeni.MVZ"));
    EXPECT_FALSE(FileExists(InSandbox("Help")));
    EXPECT_FALSE(FileExists(""));
}

TEST(Paths, TheExtensionIsTakenFromTheNameAlone)
{
    EXPECT_EQ(ChangeFileExt("C:\\a.b\\c.d.MVZ", ".MDB"), "C:\\a.b\\c.d.MDB");
    EXPECT_EQ(ChangeFileExt("/a.b/c", ".MDB"), "/a.b/c.MDB");
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    EXPECT_EQ(ExtractFilePath("/a\\b.c"), "/a\\");
}

TEST(Paths, AFailedReadOrWriteIsAnError)
{
    EXPECT_THROW(ReadFile(InSandbox("yok")), Error);
    EXPECT_THROW(ReadFile(InSandbox()), Error);
    // Linux opens /dev/full without complaint and fails only when data is written out, so checking
    // the opening alone would miss this.
    EXPECT_THROW(WriteFile("/dev/full", "x"), Error);
}

TEST(PrivateFolder, IsPrivateAndOutlivesItsOwnerOnlyForTheFilesLeftInIt)
{
    std::string used, unused;
    {
        // Both folders are given up at the end of the block. Only the first holds a file by then,
        // so it stays while the empty one is removed.
        const PrivateFolder first, second;
        used = first.Path(), unused = second.Path();
        EXPECT_THAT(used, testing::StartsWith(InSandbox("tmp/")));
        EXPECT_EQ(fs::status(used).permissions(), fs::perms::owner_all);
        // The path ends with a separator, so a file name can be appended directly.
        WriteFile(used + "rapor.html", "");
    }
    EXPECT_TRUE(FolderExists(used));
    EXPECT_FALSE(FolderExists(unused));
    EXPECT_EQ(PrivateFolder().Cause(), "");
}

TEST(PrivateFolder, ThatCannotBeMadeSaysWhy)
{
    // Points the temporary folder at one that does not exist. The constructor does not throw; an
    // empty path and the cause tell of the failure.
    qputenv("TMPDIR", QByteArray::fromStdString(InSandbox("yok")));
    const PrivateFolder made;
    EXPECT_EQ(made.Path(), "");
    EXPECT_EQ(made.Cause(), "Böyle bir dosya ya da klasör yok.");
}

} // namespace
} // namespace mv::platform
