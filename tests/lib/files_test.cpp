/*
 * Checks scratch files, text files, profile files and version data against real files in a test
 * sandbox. While a TempFolder lives, GetTempPathStr leads to its folder, and CreateTempFile hands
 * out numbered names there. The names come from a running counter, so the tests read its present
 * value first and reckon from it. A folder that cannot be made is only logged at first, and the
 * next request for a name throws.
 */
#include "mvcontrol/lib/files.h"
#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/lib/profile_file.h"
#include "platform/paths.h"
#include "tests/support/message_log.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

using test::InSandbox;

TEST(TempFiles, NamesAreFreeAndSkipFilesThatExist)
{
    const TempFolder folder;
    // The digits after the first two letters are the counter, and taking this stem uses that
    // number up.
    const int first = std::stoi(TempNameStem().substr(2));
    // Adding a million and dropping the first digit pads to six places: first 41 and step 2 give
    // 1000043, so SM000043.TMP.
    const auto nameAt = [&](int step) {
        return GetTempPathStr() + "SM" + std::to_string(1'000'000 + first + step).substr(1) + ".TMP";
    };
    platform::WriteFile(nameAt(2), "başkasının");

    EXPECT_EQ(FileUtils::CreateTempFile(), nameAt(1));
    EXPECT_EQ(FileUtils::CreateTempFile(), nameAt(3));
    // A name is handed out without making the file, so only the counter keeps it from being given
    // twice.
    EXPECT_FALSE(platform::FileExists(nameAt(1)));
    EXPECT_EQ(platform::ReadFile(nameAt(2)), "başkasının");
}

TEST(TempFiles, AFolderThatIsGoneOrWasNeverMadeIsAnErrorThatNamesIt)
{
    test::MessageLog messages;
    {
        const TempFolder folder;
        std::filesystem::remove_all(InSandbox("tmp"));
        EXPECT_THAT([] { FileUtils::CreateTempFile(); },
                    testing::ThrowsMessage<Error>(
                        testing::StartsWith("Geçici dosya oluşturulamadı: " + InSandbox("tmp/morvat-"))));
    }
    // The parent folder went with the removal above, so this one cannot be made. The log then
    // holds just this message, so the end of the first folder reported nothing.
    const TempFolder neverMade;
    const std::string where = "Geçici dosya oluşturulamadı: " + InSandbox("tmp/");
    EXPECT_THAT(messages.Take(), testing::ElementsAre("0\t" + where + " Böyle bir dosya ya da klasör yok."));
    EXPECT_THAT([] { FileUtils::CreateTempFile(); },
                testing::ThrowsMessage<Error>(where + "\nBöyle bir dosya ya da klasör yok."));
}

TEST(TempFiles, ScratchFilesGoAndReportsStay)
{
    // The optional lets the folder end in mid-test; its path is taken beforehand, because it is
    // needed afterwards.
    std::optional<TempFolder> folder(std::in_place);
    const std::string path = GetTempPathStr();
    for (const char* name : {"SM000001.xml", "SM000002.html", "SM000003.TMP", "SM000004.HTML"})
        platform::WriteFile(path + name, "x");
    folder.reset();
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(path))
        left.push_back(file.path().filename());
    // The ending .html counts in either case, and the folder itself outlives its TempFolder.
    EXPECT_THAT(left, testing::UnorderedElementsAre("SM000002.html", "SM000004.HTML"));
}

TEST(TextFiles, AppendingCreatesAndKeeps)
{
    EXPECT_FALSE(OpenTextFile(InSandbox("a.txt"), FileMode::Open));
    for (const char* word : {"bir", "iki"})
        OpenTextFileW(ToWide(InSandbox("a.txt")), FileMode::Append) << word;
    EXPECT_TRUE(TestFileAccess(InSandbox("a.txt"), FileMode::OpenOrNew));
    EXPECT_EQ(platform::ReadFile(InSandbox("a.txt")), "biriki");
    EXPECT_FALSE(TestFileAccess("", FileMode::New));
}

TEST(ProfileFile, ChangesOnlyWhatItIsAskedTo)
{
    platform::WriteFile(InSandbox("a.ini"), "; not\n[Eski]\nx=1\n[Debug]\r\n Ad = I\xFE\xFDk \r\n[Son]\ny=2");
    ProfileFile file(InSandbox("a.ini"));
    EXPECT_EQ(file.Read("DEBUG", "ad"), "Işık");
    EXPECT_EQ(file.Read("Debug", "y"), std::nullopt);

    file.EraseSection("eski");
    file.Write("Debug", "Ad", "ş");
    // A line break in a value becomes a blank, as otherwise the rest would be read back as a
    // section [x].
    file.Write("Debug", "b", "1\n[x]");
    file.Write("Yeni", "c", "");
    file.Save();
    // Text before the first section is kept, every line now ends in CR LF, a new key closes its
    // own section and a new section closes the file.
    EXPECT_EQ(platform::ReadFile(InSandbox("a.ini")),
              "; not\r\n[Debug]\r\nAd=\xFE\r\nb=1 [x]\r\n[Son]\r\ny=2\r\n[Yeni]\r\nc=\r\n");
}

TEST(VersionInfo, IsReadFromTheFile)
{
    const TFileVersionInfo info = VersionUtils::GetVersionInfo(test::InInstallation("mvcontrol.dll"));
    EXPECT_EQ(info.FileVersion, "6.0.0.32");
    EXPECT_EQ(info.Comments, "");
    // A file with no version data gives empty fields, not an error.
    EXPECT_EQ(VersionUtils::GetVersionInfo(test::InSourceTree("test.sh")).FileVersion, "");
}

} // namespace
} // namespace mv
