// Two programs on one drawing: a save never throws away what the other one saved meanwhile, unless the user
// agrees, and then the other's file is kept.
#include "fixture.h"

#include "sdk/host.h"

#include <filesystem>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct AskedUser : RecordingUser {
    bool agrees = false;
    std::vector<std::pair<std::string, std::string>> asked;

    bool MayReplaceOtherWork(std::string_view path, std::string_view backup) override
    {
        asked.emplace_back(path, backup);
        return agrees;
    }
};

std::vector<std::string> NamesIn(const std::string& path)
{
    const host::Drawing drawing = host::Drawing::Open(path);
    std::vector<std::string> names;
    for (Handle handle = 0; handle < drawing.Count(); ++handle)
        names.push_back(drawing[handle].name);
    return names;
}

struct OtherProgram : testing::Test {
    // What the other program saves: a copy of the file with one more parcel, which takes the file's place.
    void SaveElsewhere(const char* name)
    {
        RecordingUser other;
        host::Host second(other);
        ASSERT_TRUE(second.Open(path));
        IMorvat& api = *second.Api();
        Ref<PPlinetype> shape = geolib.NewPolyline();
        TObjectRec rec{};
        Check(api.ReadObject(0, rec, shape.Get()));
        rec.Name = name;
        Check(api.AddObject(rec));
        second.Save();
    }

    void Add(const char* name)
    {
        IMorvat& api = *host.Api();
        Ref<PPlinetype> shape = geolib.NewPolyline();
        TObjectRec rec{};
        Check(api.ReadObject(0, rec, shape.Get()));
        rec.Name = name;
        Check(api.AddObject(rec));
    }

    std::string path = InSandbox("proje.mvz");
    std::string backup = InSandbox("proje.BAK");
    host::GeometryLibrary geolib;
    AskedUser user;
    host::Host host{user};

    void SetUp() override
    {
        samples::DrawingFile{{Parcel("PARSEL", 0, "101/1")}}.Write(path);
        ASSERT_TRUE(host.Open(path));
    }
};

TEST_F(OtherProgram, ASaveOverItsWorkIsRefusedUnlessTheUserAgrees)
{
    SaveElsewhere("101/2");
    Add("101/3");
    const std::string refusal =
        path + " kaydedilmedi: Çizimin dosyası, açıldıktan sonra başka bir program tarafından değiştirilmiş.";
    EXPECT_THAT([&] { host.Save(); }, ThrowsMessage<host::Declined>(refusal));
    // A command's save is refused alike, and the command is told why.
    std::int32_t result = 0;
    EXPECT_EQ(host.Api()->RunHostCommand(kSaveCommand, result).Message(), refusal);
    EXPECT_THAT(NamesIn(path), ElementsAre("101/1", "101/2"));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_THAT(user.asked,
                ElementsAre(std::pair(path, std::string("proje.BAK")), std::pair(path, std::string("proje.BAK"))));

    user.agrees = true;
    host.Save();
    EXPECT_THAT(NamesIn(path), ElementsAre("101/1", "101/3"));
    EXPECT_THAT(NamesIn(backup), ElementsAre("101/1", "101/2"));
    EXPECT_FALSE(host.CurrentDrawing().Modified());

    // The file is the host's own again.
    user.asked.clear();
    Add("101/4");
    host.Save();
    EXPECT_THAT(user.asked, IsEmpty());
    EXPECT_THAT(NamesIn(path), ElementsAre("101/1", "101/3", "101/4"));
}

// Only the drawing's own file is guarded; a file that the other program removed loses nothing.
TEST_F(OtherProgram, OnlyAFileThatTookTheDrawingsPlaceIsAskedAbout)
{
    Add("101/2");
    host.Save();
    const std::string elsewhere = InSandbox("başka.mvz");
    samples::DrawingFile{{Parcel("PARSEL", 0, "9/9")}}.Write(elsewhere);
    host.SaveAs(elsewhere);
    fs::remove(elsewhere);
    host.Save();
    EXPECT_THAT(user.asked, IsEmpty());
    EXPECT_THAT(NamesIn(elsewhere), ElementsAre("101/1", "101/2"));
}

TEST_F(OtherProgram, ADrawingRefusesToSaveOverItOfItself)
{
    host::Drawing drawing = host::Drawing::Open(path);
    SaveElsewhere("101/2");
    EXPECT_TRUE(drawing.ReplacedElsewhere(path));
    EXPECT_THAT([&] { drawing.Save(); },
                ThrowsMessage<Error>(path + " kaydedilemedi: Çizimin dosyası, açıldıktan sonra başka bir program "
                                            "tarafından değiştirilmiş."));
    EXPECT_THAT(NamesIn(path), ElementsAre("101/1", "101/2"));
}

} // namespace
} // namespace mv::test
