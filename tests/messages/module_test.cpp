// What the application checks tell of the files of a project, through the real host and module.
#include "platform/database/connection.h"
#include "platform/paths.h"
#include "samples/drawing_file.h"
#include "samples/project_database.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {
namespace {

using namespace testing;

constexpr double kEast = 485'000;
constexpr double kNorth = 4'420'000;

// Old parcels on the passive layer and new ones on the active, as the keys of a project database have them.
void WriteDrawing(const std::vector<std::string>& oldKeys, const std::vector<std::string>& newKeys)
{
    samples::DrawingFile drawing;
    drawing.items = {
        {"P_MAP_PROJ", "<RolvexManager><_Metadata><_ISLEM_ID>41</_ISLEM_ID></_Metadata></RolvexManager>"}};
    // Runs on from the old parcels to the new, so that no two share a place. With the old key 7/3
    // and the new 101/1 and 101/2 they start at 485000, 485010 and 485020.
    double east = kEast;
    for (const auto& [layer, keys] : {std::pair{"PASIF_PARSEL", oldKeys}, std::pair{"PARSEL", newKeys}})
        for (const std::string& key : keys) {
            drawing.objects.push_back({layer, samples::Rectangle(east, kNorth, 10, 10), key, "PARSEL"});
            east += 10;
        }
    drawing.Write(InSandbox("Uyg.MVZ"));
}

// Ends with a line break, so that a test can append its own commands to the script.
std::string StartZoning()
{
    return "command 1\nset edAfterPrj \"" + InSandbox("Uyg.MVZ") + "\"\nclick Tamam\n";
}

TEST(ApplicationFiles, ARegistrationIntoAJetFileSaysOnceHowToConvertIt)
{
    const std::string sample = InSourceTree("../shared/data/jet4-project.MDB");
    if (!platform::FileExists(sample))
        GTEST_SKIP() << "There is no " << sample;
    // Kept to compare with the file after the run: a refused registration may not change a byte of
    // it.
    const std::string jet = platform::ReadFile(sample);
    platform::WriteFile(InSandbox("Uyg.MDB"), jet);
    // On the layers of their types, so that they are counted and may be registered.
    WriteDrawing({"7/3"}, {"101/1", "101/2"});

    const HostRun run = Play(InSandbox("Uyg.MVZ"), StartZoning() + "set cbTescileGonder on\nclick Tamam\n");
    const Lines reports = run.Of("report");
    // One line must hold all three parts, the reason, the script to run and the file's path, and
    // only one such line may appear.
    EXPECT_THAT(reports, Contains(AllOf(HasSubstr("yalnız okunabilir"), HasSubstr("convert-mdb.sh"),
                                        HasSubstr(InSandbox("Uyg.MDB"))))
                             .Times(1));
    // Neither a batch nor a success is reported, so the registration ended before its first batch.
    EXPECT_THAT(reports, Not(Contains(HasSubstr("tescil grubu"))));
    EXPECT_THAT(reports, Not(Contains(HasSubstr("oluşturuldu"))));
    // Compared as a plain condition, so that a failure does not print the binary contents of both
    // files.
    EXPECT_TRUE(platform::ReadFile(InSandbox("Uyg.MDB")) == jet);
}

TEST(ApplicationFiles, AMetadataFileThatIsNotWellFormedIsWarnedOfOnceByName)
{
    // One old parcel of type 2 and one new of type 1, whose owner came from the old one. The keys
    // must match those of the drawing below.
    samples::ProjectDatabase{{{"101/1", 2, 1000}, {"201/1", 1, 1000}},
                             {{.ADAPARSEL = "201/1", .NEREDEN = "101/1"}}}
        .Write(InSandbox("Uyg.MDB"));
    WriteDrawing({"101/1"}, {"201/1"});
    const std::string metadata = InSandbox("METAVERI_Uyg.xml");
    // TopOka is opened and Oka closed on the second line, which is the line that the warning must
    // name.
    platform::WriteFile(metadata, "<ImarUygulamaKontrol>\n<TopOka>600</Oka>");

    const HostRun run = Play(InSandbox("Uyg.MVZ"), StartZoning() + "dump TL\n");
    // The list has a single element, so a second message of any kind fails the test as well.
    EXPECT_THAT(run.Of("message"),
                ElementsAre(AllOf(StartsWith("1\t" + metadata + " okunamadı; alınan değerler 0 sayılacak. "),
                                  HasSubstr("(satır 2)"))));
    // The 600 of the damaged file is not used even though it comes before the error: the row shows
    // 0, as the warning says.
    EXPECT_THAT(run.Of("row"), Contains("0\tToplam Ortak Katılım Alanı\t0.00\t0.00\t0.00000"));
}

} // namespace
} // namespace mv::test
