// All seven commands, played through the host and the loaded module on the sample that a new user gets.
#include "platform/paths.h"
#include "platform/registry.h"
#include "samples/walkthrough.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {
namespace {

namespace walkthrough = samples::walkthrough;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// GoogleTest builds a new fixture for each test, so no test sees the sample that another has
// written. The directory name holds a non-ASCII letter and a space, so the paths that pass through
// the host and the module carry both.
class OnTheSample : public testing::Test {
protected:
    const samples::Sample sample{InSandbox("Örnek Proje")};
};

TEST_F(OnTheSample, TheDataCheckFindsEveryPlantedFaultAndNothingElse)
{
    samples::WriteNeighbourhood(sample.Neighbourhood(), samples::kDefaultParcels, samples::Faults::Planted);
    // The dump comes last, because the rows exist only once the check has filled the tree.
    const HostRun run = Play(sample.Neighbourhood(), walkthrough::DataCheck() + "dump TL\n");

    EXPECT_THAT(run.Of("message"), IsEmpty());
    // The leading digit is the depth in the tree: 0 is a heading, 1 a finding under it. Block 102
    // is listed because 9449.900 and 9359.900 are 90 apart.
    const Lines expected{
        "0\tKesişen parseller",
        "1\t101/3",
        "1\t101/4",
        "0\tToplam parsel tapu alanları",
        "1\t102 Ada Tapu Alanı = 9449.900 <> Parsel Top Tapu Alanı = 9359.900",
        "0\tToplam parsel hesap alanları",
        "1\t101 Ada Hesap Alanı = 9360.041 <> Parsel Top Hesap Alanı = 9375.641",
        "1\t103 Ada Hesap Alanı = 9360.014 <> Parsel Top Hesap Alanı = 9380.466",
        "0\tAda ile kesişen parseller",
        "1\t103 Ada 103/1 parsel kesişiyor",
        "0\tKenarları enaz 2 alan tarafından paylaşılmayan parseller",
        "1\t101/3 parsel kenarları enaz 2 alan ile paylaşılmıyor",
        "1\t101/4 parsel kenarları enaz 2 alan ile paylaşılmıyor",
        "1\t103/1 parsel kenarları enaz 2 alan ile paylaşılmıyor",
        "0\tAdanın ayrılmasına yolaçan yola terkler",
        "1\t104 nolu ada",
        "0\tParseli kesen yapılar",
        "1\t105/4-Y yapı parseli kesiyor",
        "0\tKırığında nokta olmayan parseller",
        "1\t106/1",
        "0\tParseli kesen irtifaklar",
        "1\t105/İ2 irtifak parseli kesiyor",
        "0\tYola cephesi olmayan parseller",
        "1\t107/21",
        "0\tParsel kırıklarında olmayan noktalar",
        "1\t106.1",
        "0\tParselde olup Ada çizgisi üzerinde olan ancak adada olmayan noktalar",
        "1\t108/5 parsel kırığı adada yok",
        "1\t108/6 parsel kırığı adada yok",
        "0\tAda içerisinde aynı ada sahip Parsel Köşe Noktaları",
        "1\t109.16 Çift Parsel Köşe Noktaları",
        "0\tGeçici parseller",
        "1\t104/21 Yolaterk parseli",
        "1\t110/8G Geçici parsel",
        "0\tÇift ada parseller",
        "1\t110/12 çift parsel",
        "1\t110/12 çift parsel",
        "0\tTapu alanı olmayanlar",
        "1\t111/2 parseli tapu alanı 0",
        "0\tHem aktif hem pasif olanlar",
        "1\t111/9 pasif",
        "1\t111/9 aktif",
        "0\tMalik pay kontrolü",
        "1\t112/2          : toplam hisse      0.25000",
        "0\tEksik tabakalar",
        "1\tPASIF_IRTIFAK",
        "0\tNiteliği belirsiz olanlar",
        "1\tTabaka: KARALAMA  - Obje: NOKTA Ölçü 1",
    };
    // Equality also fixes the order and the number of repeats: 110/12 has to appear twice, once
    // for each of the two parcels.
    EXPECT_EQ(run.Of("row"), expected);
}

TEST_F(OnTheSample, ASoundNeighbourhoodGivesNoLineWholeOrCutByARegion)
{
    samples::WriteNeighbourhood(sample.Neighbourhood(), samples::kDefaultParcels, samples::Faults::None);
    std::string script = walkthrough::DataCheck();
    // Each region starts the check again in the same host session. The second is a band 410 long
    // and only 3 high, and the third is given by three points instead of two.
    for (const char* region : {"485050 4420030 485260 4420190", "484990 4420100 485400 4420103",
                               "485100 4420200 485333 4420150 485210 4420333"})
        script += fmt::format("click Kontrol\nclick Tamam\npick {}\n", region);

    // One run on the whole drawing and three on regions make four messages. The whole output is
    // compared, so a single row from the closing dump would fail the test.
    EXPECT_EQ(Play(sample.Neighbourhood(), script + "dump TL\n").output,
              Lines(4, "message\t0\tHerhangi bir hataya rastlanmadı."));
}

// All commands run in one host session, so whatever one of them leaves behind is still there for
// the next.
TEST_F(OnTheSample, TheOtherCommandsFindTheirsWithTheOfferedPathsAndLeaveNoObjectBehind)
{
    UseTurkishLocale();
    sample.Write();
    // The script confirms the path dialogs without typing into them, so the paths have to be on
    // offer before the host starts.
    sample.OfferInDialogs();
    // This value, the DEBUG directory with its settings file and the -debug argument together
    // switch on the trace that the last check reads.
    platform::RegistryKey("Morvat6\\Morvat").Write("Param0", InSandbox("mvhost"));
    std::filesystem::create_directory(InSandbox("DEBUG"));
    platform::WriteFile(InSandbox("DEBUG/MV32.debug"), "[Debug]\nMVCONTROL.DLL=1\n");

    // The save stands after the two drawing commands, so that the file read back below holds what
    // they drew.
    const HostRun run = RunHost(sample.Terrain(), walkthrough::RoadSlopeCheck() + walkthrough::QuickProfile() + R"(
        save
        command 1
        click Tamam
        dump TL
        click Tamam
        command 2
        click Tamam
        dump TL
        click Tamam
        command 3
        click Tamam
        menu TL "Sadece Hatalı Parseller"
        dump TL
        click Tamam
        command 4
        click Tamam
        dump list
    )",
                                {"-debug"});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(run.Of("message"), ElementsAre(HasSubstr("Debug Mode Active"), "0\tYol kontrolü tamamlandı."));
    // The rows of several dumps arrive in one list, so only telling ones are picked. The last
    // column is the left value minus the right: 850.00 - 900.00 = -50, and 1000.00 - 987.50 =
    // 12.5.
    EXPECT_THAT(run.Of("row"),
                IsSupersetOf({"0\tToplam Kadastro Parsel Alanı\t180000.00\t180000.00\t0.00000",
                              "0\tToplam Bağış\t850.00\t900.00\t-50.00000",
                              "0\tToplam Blok Değer Sayısı\t128250.00\t128487.50\t-237.50000",
                              "0\t401/3\t1000.00\t\t401/3/*\t987.50\t12.50000",
                              "0\tToplam taranan obje sayısı\t3600", "0\tÇıkarılan obje sayısı\t1800"}));
    // The menu choice before the third dump hides parcels without a difference, and this is one of
    // them.
    EXPECT_THAT(run.Of("row"), Not(Contains(HasSubstr("401/2"))));
    for (const char* drawn : {"SORUNLU_YOLTEXT", "PROF_Z"})
        EXPECT_THAT(platform::ReadFile(sample.Terrain()), HasSubstr(drawn));
    // The closing line has to be there as well, since a trace that broke off early would also lack
    // the line about what remains.
    EXPECT_THAT(platform::ReadFile(InSandbox("DEBUG/MVCONTROL.TXT")),
                AllOf(HasSubstr("DEBUG Seansi Bitti"), Not(HasSubstr("Kalan Sinif"))));
}

} // namespace
} // namespace mv::test
