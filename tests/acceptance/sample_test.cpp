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

class OnTheSample : public testing::Test {
protected:
    const samples::Sample sample{InSandbox("Örnek Proje")};
};

TEST_F(OnTheSample, TheDataCheckFindsEveryPlantedFaultAndNothingElse)
{
    samples::WriteNeighbourhood(sample.Neighbourhood(), samples::kDefaultParcels, samples::Faults::Planted);
    const HostRun run = Play(sample.Neighbourhood(), walkthrough::DataCheck() + "dump TL\n");

    EXPECT_THAT(run.Of("message"), IsEmpty());
    EXPECT_EQ(run.Of("row"), (Lines{

    }));
}

TEST_F(OnTheSample, ASoundNeighbourhoodGivesNoLineWholeOrCutByARegion)
{
    samples::WriteNeighbourhood(sample.Neighbourhood(), samples::kDefaultParcels, samples::Faults::None);
    std::string script = walkthrough::DataCheck();
    for (const char* region : {"485050 4420030 485260 4420190", "484990 4420100 485400 4420103",
                               "485100 4420200 485333 4420150 485210 4420333"})
        script += fmt::format("click Kontrol\nclick Tamam\npick {}\n", region);

    EXPECT_EQ(Play(sample.Neighbourhood(), script + "dump TL\n").output,
              Lines(4, "message\t0\tHerhangi bir hataya rastlanmadı."));
}

TEST_F(OnTheSample, TheOtherCommandsFindTheirsWithTheOfferedPathsAndLeaveNoObjectBehind)
{
    UseTurkishLocale();
    sample.Write();
    sample.OfferInDialogs();
    platform::RegistryKey("Morvat6\\Morvat").Write("Param0", InSandbox("mvhost"));
    std::filesystem::create_directory(InSandbox("DEBUG"));
    platform::WriteFile(InSandbox("DEBUG/MV32.debug"), "[Debug]\nMVCONTROL.DLL=1\n");

    const HostRun run = RunHost(sample.Terrain(),
                                walkthrough::RoadSlopeCheck() + walkthrough::QuickProfile() + R"(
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
    EXPECT_THAT(run.Of("row"), IsSupersetOf({"0\tToplam Kadastro Parsel Alanı\t180000.00\t180000.00\t0.00000",
                                             "0\tToplam Bağış\t850.00\t900.00\t-50.00000",
                                             "0\tToplam Blok Değer Sayısı\t128250.00\t128487.50\t-237.50000",
                                             "0\t401/3\t1000.00\t\t401/3/*\t987.50\t12.50000",
                                             "0\tToplam taranan obje sayısı\t3600", "0\tÇıkarılan obje sayısı\t1800"}));
    EXPECT_THAT(run.Of("row"), Not(Contains(HasSubstr("401/2"))));
    for (const char* drawn : {"SORUNLU_YOLTEXT", "PROF_Z"})
        EXPECT_THAT(platform::ReadFile(sample.Terrain()), HasSubstr(drawn));
    EXPECT_THAT(platform::ReadFile(InSandbox("DEBUG/MVCONTROL.TXT")),
                AllOf(HasSubstr("DEBUG Seansi Bitti"), Not(HasSubstr("Kalan Sinif"))));
}

} // namespace
} // namespace mv::test
