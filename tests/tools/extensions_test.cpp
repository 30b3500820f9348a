// A host and a dialog that offer only their base interfaces, and refuse the ids of the extensions: the commands
// work all the same, with what the base interfaces give.
#include "drawings.h"

#include "sdk/extensions.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>

namespace mv::test {
namespace {

using namespace samples;
using namespace testing;

// The host that the tests start inherits it.
class WithoutExtensions : public Test {
protected:
    WithoutExtensions() { setenv(kWithoutExtensionsVariable, "1", 1); }
    ~WithoutExtensions() override { unsetenv(kWithoutExtensionsVariable); }
};

Feature Point(std::string name, double east, double north)
{
    return {"PKN", At(east, north), std::move(name)};
}

std::string SystemOf(std::string_view name)
{
    SQLite::Database file(InSandbox(name));
    return file.execAndGet("SELECT srs_id FROM gpkg_contents WHERE table_name = 'objects'").getString();
}

// Names go by the record's 30 bytes, so two that differ only beyond them are one, and the new drawing has no
// system, which is said once.
TEST_F(WithoutExtensions, DuplicatesGoByTheRecordsNamesAndTheNewDrawingHasNoSystem)
{
    const std::string d1 = std::string(31, 'D') + "1";
    const std::string d2 = std::string(31, 'D') + "2";
    DrawingFile first{{Point(d1, 3, 3), Point("Kırkağaç", 4, 4)}};
    DrawingFile second{{Point(d2, 3, 3), Point("Kırkağaç", 4, 4), Point("Kırkağaç", 5, 5)}};
    first.Write(InSandbox("in/1.MVZ"));
    second.Write(InSandbox("in/2.MVZ"));
    std::filesystem::last_write_time(InSandbox("in/1.MVZ"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    const HostRun run = Play("", "command 4\nset edPath in\nset edNewFile Temiz.MVZ\nclick Tamam\ndump list");
    EXPECT_THAT(run.Of("message"),
                ElementsAre("1\tAna uygulama kaynak çizimlerin koordinat sistemini yeni çizime aktaramıyor; yeni "
                            "çizim koordinat sistemi olmadan kaydedilecek."));
    EXPECT_THAT(run.Of("row"), ElementsAre("0\tToplam taranan dosya sayısı\t2", "0\tToplam taranan obje sayısı\t5",
                                           "0\tÇıkarılan obje sayısı\t2", "0\tToplam kalan obje sayısı\t3",
                                           StartsWith("0\tİşlem Süresi (sn)\t")));
    EXPECT_THAT(Contents(Saved("Temiz.MVZ")),
                ElementsAre("PKN " + std::string(30, 'D') + " 3,3", "PKN Kırkağaç 4,4", "PKN Kırkağaç 5,5"));
    EXPECT_EQ(SystemOf("Temiz.MVZ"), "-1");
}

// The dialog takes any number; the command then judges the values itself, says what it refuses, and does
// nothing. Values that pass are used as ever.
TEST_F(WithoutExtensions, ParameterDialogsRefuseWrongValuesAfterOK)
{
    const DrawingFile drawing{{Triangle("UCGEN", At(0, 0, 100), At(20, 0, 100), At(0, 20, 100)),
                               {"YOL_ORTA", Path{{At(1, 1), At(5, 5)}}}}};
    drawing.Write(InSandbox("Yol.MVZ"));
    const struct {
        std::string steps;
        Lines shown;
    } cases[] = {
        {"command 5\nset \"Maksimum Eğim\" -1\nclick Tamam", {"1\tMaksimum Eğim: sıfırdan küçük olamaz."}},
        {"command 5\nset \"Sonuç Yol Tabakası\" \"\"\nclick Tamam",
         {"1\tSonuç Yol Tabakası: bir tabaka adı giriniz."}},
        {"command 5\nclick Tamam", {"0\tYol kontrolü tamamlandı."}},
        {"command 6\nset \"Düşey Ölçek\" 0\nclick Tamam", {"1\tDüşey Ölçek: 1 ile 1 milyar arasında olmalı."}},
    };
    for (const auto& [steps, shown] : cases) {
        // A command that has ended lets the next one start.
        const HostRun run = Play("Yol.MVZ", steps + "\ncommand 5\nclick İptal\nsave");
        EXPECT_EQ(run.Of("message"), shown) << steps;
        EXPECT_EQ(Saved("Yol.MVZ").Count(), 2) << steps;
    }
}

} // namespace
} // namespace mv::test
