#include "fixture.h"
#include "host/drawing/names.h"
#include "samples/walkthrough.h"
#include "tests/support/host_run.h"

#include <filesystem>

namespace mv::test {
namespace {

using samples::Feature;
using samples::Rectangle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Names = HostFixture;

Feature Outlined(const char* layer, const std::string& name, double east, double width = 10)
{
    // The code is the layer name without its first six letters if these are PASIF_, so
    // PASIF_PARSEL and PARSEL both give PARSEL.
    return {.layer = layer,
            .geometry = Rectangle(kEast + east, kNorth, width, 10),
            .name = name,
            .code = std::string(layer).substr(std::string_view(layer).starts_with("PASIF_") ? 6 : 0)};
}

Feature PointNamed(const std::string& name, double east)
{
    return {"PKN", samples::Position{kEast + east, kNorth + 1}, name};
}

TEST(RecordNames, DifferWhereTheNamesDoAndGiveTheNameBack)
{
    const std::string thirty(29, '1');
    const struct {
        std::string name;
        std::string_view record; // "~" stands for each byte of a stand-in
        bool fits;
    } cases[] = {{"101/5", "101/5", true},
                 {"Ada 7/ĞÜŞİÖÇ", "Ada 7/ĞÜŞİÖÇ", true},
                 {"101/Ω", "101/?~~~~", false},
                 {"€‰ŸÆ", "€‰ŸÆ", true},
                 {"\u0081", "?~~~", false},
                 {"1/😀", "1/?~~~~~~~", false},
                 {thirty + "Ω", thirty, false},
                 {"?\u0081", "??~~~", false},
                 {"\xFF\xFE", "?~~~~~~?~~~~~~", false}};
    for (const auto& [name, record, fits] : cases) {
        const std::string bytes = host::RecordBytes(name, ObjectName::kCapacity);
        std::string shown;
        for (const char byte : bytes)
            shown += encoding::kUnassigned.find(encoding::FromAnsiChar(byte)) != WideView::npos
                         ? "~"
                         : AnsiToUtf8(std::string(1, byte));
        EXPECT_EQ(shown, record) << name;
        EXPECT_EQ(host::FitsCodePage(name), fits) << name;
        if (bytes.size() < ObjectName::kCapacity - 6) {
            // The two bytes are not valid UTF-8, and each comes back as the replacement character.
            EXPECT_EQ(host::FromRecord(bytes), name == "\xFF\xFE" ? "\uFFFD\uFFFD" : name) << name;
        }
    }

    const auto record = [](std::string_view name) { return host::ToRecord<ObjectName::kCapacity>(name); };
    // Names that differ in one missing letter, even only in its case, must give different records,
    // or the module would take them for the same object.
    EXPECT_NE(record("101/Ω"), record("101/Ψ"));
    EXPECT_NE(record("101/Ω"), record("101/ω"));
    EXPECT_NE(record("101/Ω"), record("101/?"));
    EXPECT_TRUE(SameAsciiText(record("ada/Ω").Bytes(), record("ADA/Ω").Bytes()));
    EXPECT_EQ(host::FromRecord(std::string_view("?\x8D?")), "?\u200C?") << "what the host never writes";
    // Each of the 256 byte values, unassigned ones included, survives the way to a wide character
    // and back.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(encoding::ToAnsiChar(encoding::FromAnsiChar(static_cast<char>(byte))), static_cast<char>(byte));
}

TEST_F(Names, ThatTheCodePageLacksAreWarnedOfAndKeptThroughTheirRecords)
{
    const std::string longName = std::string(27, '7') + "/Ω";
    Open({{Outlined("PARSEL", "101/Ω", 0), Outlined("PARSEL", "101/Ψ", 20), Outlined("PARSEL", "101/5", 40),
           Outlined("PARSEL", longName, 60)}});
    // Three of the four names do not fit, and they share one warning that quotes the first of
    // them.
    ASSERT_EQ(user.warnings.size(), 1);
    EXPECT_THAT(user.warnings[0], AllOf(HasSubstr(path), HasSubstr(" 3 objenin"), HasSubstr("\"101/Ω\"")));

    std::vector<TObjectRec> records(4);
    for (Handle handle = 0; handle < 4; ++handle)
        Check(api.ReadObject(handle, records[handle], geometry.Get()));
    EXPECT_NE(records[0].Name, records[1].Name);
    EXPECT_EQ(records[0].Name.Bytes().substr(0, 5), "101/?");
    EXPECT_EQ(records[3].Name.size(), 28) << "a stand-in that does not fit is left out whole";

    // Copied unchanged, as a record or through the record makers, and changed.
    for (const TObjectRec& read : records)
        Check(api.AddObject(read));
    Check(api.ReadObject(1, rec, geometry.Get()));
    Check(api.AddObject(Ask(api, &IMorvat::MakePolylineRecord, rec.Name, +rec.Flags, +rec.DeedArea, +rec.Layer,
                            +rec.ShortAttr, +rec.SingleAttr, geometry.Get())));
    Check(api.AddObject(
        Ask(api, &IMorvat::MakePointRecord, TGeoPoint{kNorth, kEast}, 0.0, records[0].Name, nullptr, 0)));
    rec.Name = ShortString<30>::FromBytes(std::string(rec.Name.Bytes()) + "-B");
    Check(api.AddObject(rec));

    std::vector<std::string> names;
    for (Handle handle = 4; handle < drawing.Count(); ++handle)
        names.push_back(drawing[handle].name);
    // Handles 4 to 7 are the plain copies, 8 to 10 the made and changed ones. The long name
    // returns with its Ω although the record lost it, so the bytes alone cannot be the source.
    EXPECT_THAT(names, ElementsAre("101/Ω", "101/Ψ", "101/5", longName, "101/Ψ", "101/Ω", "101/Ψ-B"));
    host.Save();
    EXPECT_EQ(host::Drawing::Open(path)[9].name, "101/Ω");
    EXPECT_EQ(user.warnings.size(), 1);
}

TEST_F(Names, AFileScanWarnsOfTheNamesOfItsFile)
{
    Open({{Outlined("PARSEL", "101/5", 0)}});
    // The open drawing causes no warning, so the one expected below can only come from the scanned
    // file.
    EXPECT_THAT(user.warnings, IsEmpty());
    const std::string other = InSandbox("öteki.mvz");
    samples::DrawingFile{{Outlined("PARSEL", "Ж/1", 0), Outlined("PARSEL", "Ж/2", 20)}}.Write(other);
    struct Nothing final : Implements<IMvzScanCallBack> {
        Status ProcessObject(const TObjectRec&, PPlinetype*, bool& goOn) noexcept override
        {
            return goOn = true, Status();
        }
        // No object type is asked for, yet the warning must still count both names in the file.
        Status GetObjectTypes(ObjectTypes& types) noexcept override { return types = {}, Status(); }
        Status GetLayers(TLayerSet& set) noexcept override { return set = TLayerSet::All(), Status(); }
        Status GetFilterGeometry(Ref<PPlinetype>& filter) noexcept override { return filter = nullptr, Status(); }
        Status SetLayerList(const TLayerListEx&, bool& goOn) noexcept override { return goOn = true, Status(); }
        Status SetExtent(const TDoubleRect&) noexcept override { return {}; }
        Status NamedItem(const ShortText&, std::int32_t, const char*, bool&) noexcept override { return {}; }
        Status GetOption(bool&) noexcept override { return {}; }
    };
    std::int32_t count = 0;
    Check(api.ScanDrawingFile(WideString(kScanPrefix) + ToWide(other), *MakeRef<Nothing>(), count));
    EXPECT_THAT(user.warnings,
                ElementsAre(AllOf(HasSubstr(other), HasSubstr(" 2 objenin"), HasSubstr("\"Ж/1\""))));
}

const std::string kNothingTicked = samples::walkthrough::DataCheckWithNothingTicked();

TEST(NamesInTheModule, ThatDifferOnlyInLettersTheCodePageLacksAreNotTakenForTheSame)
{
    const std::string file = InSandbox("Proje.MVZ");
    // The block spans -5 to 95 and so encloses the points and parcels. Only "Ω1" occurs twice; the
    // other names differ in letters that a plain question mark would make equal.
    samples::DrawingFile drawing{{Outlined("ADA", "7", -5, 100), PointNamed("101/Ω", 1), PointNamed("101/Ψ", 2),
                                  PointNamed("Ω1", 3), PointNamed("Ω1", 4), Outlined("PARSEL", "7/Ω", 0),
                                  Outlined("PARSEL", "7/Ψ", 20), Outlined("PASIF_PARSEL", "7/Ж", 40)},
                                 samples::LandRegistryLayers()};
    drawing.Write(file);
    const HostRun run = Play(file, kNothingTicked + R"(
        tick mTL "Ada içerisinde aynı ada sahip Parsel Köşe Noktaları" on
        tick mTL "Çift ada parseller" on
        tick mTL "Hem aktif hem pasif olanlar" on
        click Kontrol
        set "Kontrol Alanı" "Tüm Proje"
        click Tamam
        dump TL
    )");
    // Of the eight objects only the block "7" has a name that fits, which leaves 7.
    EXPECT_THAT(run.Of("message"), ElementsAre(StartsWith("1\t" + file + ": 7 objenin adında")));
    EXPECT_THAT(run.Of("row"),
                ElementsAre("0\tAda içerisinde aynı ada sahip Parsel Köşe Noktaları", StartsWith("1\t?")))
        << "the one true pair is found";
}

TEST(NamesInTheModule, ThatDifferOnlyInLettersTheCodePageLacksAreCopiedBothAndAsTheyWere)
{
    namespace fs = std::filesystem;
    // The three parcels share one outline, so only their names tell them apart.
    const samples::Ring ring = Rectangle(kEast, kNorth, 20, 30).outline;
    samples::DrawingFile{{{"PARSEL", samples::Polygon{ring}, "101/Ω"}}}.Write(InSandbox("in/eski.mvz"));
    samples::DrawingFile{
        {{"PARSEL", samples::Polygon{ring}, "101/Ψ"}, {"PARSEL", samples::Polygon{ring}, "101/Ω"}}}
        .Write(InSandbox("in/yeni.mvz"));
    // Written moments apart, the files would have nearly the same time. Two days make eski.mvz
    // clearly the older, and the messages and saved objects are expected in that order.
    fs::last_write_time(InSandbox("in/eski.mvz"), fs::file_time_type::clock::now() - std::chrono::days(2));

    const HostRun run = Play("", "command 4\nset edPath in\nset edNewFile Temiz.MVZ\nclick Tamam\ndump list");
    EXPECT_THAT(run.Of("message"), ElementsAre(StartsWith("1\t" + InSandbox("in/eski.mvz") + ": 1 objenin"),
                                               StartsWith("1\t" + InSandbox("in/yeni.mvz") + ": 2 objenin")));
    // One parcel from the first file and two from the second make 3. The repeated "101/Ω" is
    // removed, and "101/Ψ" must survive beside it.
    EXPECT_THAT(run.Of("row"),
                testing::IsSupersetOf({"0\tToplam taranan obje sayısı\t3", "0\tÇıkarılan obje sayısı\t1"}));
    const host::Drawing saved = host::Drawing::Open(InSandbox("Temiz.MVZ"));
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(std::tuple(saved[0].name, saved[1].name), std::tuple("101/Ω", "101/Ψ"));
}

} // namespace
} // namespace mv::test
