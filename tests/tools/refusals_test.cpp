// Values that make no sense are refused at OK, naming the field, and the form stays open for the user to mend
// them.
#include "drawings.h"

namespace mv::test {
namespace {

using namespace samples;
using namespace testing;

// Each case plays one script that presses OK twice, first with the wrong value and then with the
// right one. No command is started again in between, so the second set depends on the form still
// being there.
TEST(Refusals, NameTheFieldAndKeepTheFormOpen)
{
    // The road lies wholly on the level triangle (5 + 5 is less than 20), so the mended slope
    // check can end with its plain message, without a remark on missing terrain.
    DrawingFile drawing{{Triangle("UCGEN", At(0, 0, 100), At(20, 0, 100), At(0, 20, 100)),
                         {"YOL_ORTA", Path{{At(1, 1), At(5, 5)}}}}};
    drawing.Write(InSandbox("Yol.MVZ"));
    drawing.Write(InSandbox("in/1.MVZ"));
    const std::string slopes = "command 5\n";
    const std::string profile = "command 6\n";
    // The file name is filled in beforehand so that the directory is the only wrong value; the
    // last case does it the other way round.
    const std::string removal = "command 4\nset edNewFile Temiz.MVZ\n";
    const struct {
        std::string start;
        const char* field;
        // Both values are pasted into the script as they stand, quotes included. Several right
        // values sit exactly on a limit: 0 for the slope, 1000 for the text height, 1 and
        // 1000000000 for the scale.
        const char* wrong;
        const char* right;
        const char* complaint;
    } cases[] = {
        {slopes, "Maksimum Eğim", "-0.001", "0", "Maksimum Eğim: sıfırdan küçük olamaz."},
        {slopes, "Sonuç Yol Tabakası", "\"\"", "DİK", "Sonuç Yol Tabakası: bir tabaka adı giriniz."},
        {slopes, "Sonuç Yol Eğim Yazı Tabakası", "\"  \"", "EĞİM",
         "Sonuç Yol Eğim Yazı Tabakası: bir tabaka adı giriniz."},
        {slopes, "Sonuç Yol Eğim Yazı Boyu", "0", "0.5", "Sonuç Yol Eğim Yazı Boyu: sıfırdan büyük olmalı."},
        {slopes, "Sonuç Yol Eğim Yazı Boyu", "-5", "5", "Sonuç Yol Eğim Yazı Boyu: sıfırdan büyük olmalı."},
        {slopes, "Sonuç Yol Eğim Yazı Boyu", "1000.01", "1000",
         "Sonuç Yol Eğim Yazı Boyu: 1000'den büyük olamaz."},
        {slopes, "Sonuç Yol Eğim Yazı Boyu", "1e300", "5", "Sonuç Yol Eğim Yazı Boyu: 1000'den büyük olamaz."},
        {profile, "Yatay Ölçek", "0", "1", "Yatay Ölçek: 1 ile 1 milyar arasında olmalı."},
        {profile, "Yatay Ölçek", "1e12", "1000000000", "Yatay Ölçek: 1 ile 1 milyar arasında olmalı."},
        {profile, "Düşey Ölçek", "0", "100", "Düşey Ölçek: 1 ile 1 milyar arasında olmalı."},
        {profile, "Düşey Ölçek", "-100", "100", "Düşey Ölçek: 1 ile 1 milyar arasında olmalı."},
        {profile, "Kot Yazı Boyu", "0", "0.1", "Kot Yazı Boyu: sıfırdan büyük olmalı."},
        {profile, "Kot Yazı Boyu", "1e300", "1000", "Kot Yazı Boyu: 1000'den büyük olamaz."},
        {removal, "edPath", "\" \"", "in", "Taranacak Dizin: bir dizin giriniz."},
        {"command 4\nset edPath in\n", "edNewFile", "\"\"", "Temiz.MVZ",
         "Yeni Dosya Adı: bir dosya adı giriniz."}};
    for (const auto& [start, field, wrong, right, complaint] : cases) {
        const std::string set = fmt::format("set \"{}\" ", field);
        // Once mended, the form goes on as ever: the check ends with its message, the profile waits for a pick.
        const HostRun run = Play("Yol.MVZ", start + set + wrong + "\nclick Tamam\n" + set + right +
                                                "\nclick Tamam\n" + (start == profile ? "pick\n" : ""));
        // The whole list is compared, so a second complaint after mending fails the case. The
        // profile and the removal must add no message of their own.
        Lines shown = {fmt::format("1\t{}", complaint)};
        if (start == slopes)
            shown.push_back("0\tYol kontrolü tamamlandı.");
        EXPECT_EQ(run.Of("message"), shown) << field << " " << wrong;
    }
}

} // namespace
} // namespace mv::test
