#include "tests/fuzz/targets.h"

#include "host/drawing/drawing.h"
#include "mvcontrol/appcheck/checks/imar_check.h"
#include "mvcontrol/appcheck/scan/project_metadata.h"
#include "mvcontrol/controls/form.h"
#include "mvcontrol/controls/mv_edit.h"
#include "mvcontrol/controls/transfer.h"
#include "mvcontrol/controls/values_file.h"
#include "mvcontrol/frame/angle_text.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/number_words.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/picture.h"
#include "mvcontrol/lib/sort_key.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"
#include "platform/markup/rtf.h"
#include "platform/markup/xml.h"
#include "platform/paths.h"
#include "sdk/shape.h"

#include <QCheckBox>
#include <QComboBox>

#include <bit>

namespace mv::test {

namespace {

// Zeros when the bytes have run out.
template <class T> T Take(std::string_view& bytes)
{
    char raw[sizeof(T)]{};
    bytes.remove_prefix(bytes.copy(raw, sizeof raw));
    return std::bit_cast<T>(raw);
}

ShortText TakeText(std::string_view& bytes)
{
    const std::size_t length = Take<std::uint8_t>(bytes);
    const ShortText text = ShortText::FromBytes(bytes.substr(0, length));
    bytes.remove_prefix(text.size());
    return text;
}

void MayRefuse(const auto& read)
{
    try {
        read();
    } catch (const Error&) {
    }
}

void Require(bool holds)
{
    if (!holds)
        throw std::logic_error("a rule of the target is broken");
}

void ReadDrawing(std::string_view bytes, const std::string& file)
{
    platform::WriteFile(file, bytes);
    const host::Drawing drawing = host::Drawing::Open(file);
    std::vector<Handle> found;
    drawing.Find({.area = &drawing.Extent()}, found);
    for (const Handle handle : found)
        drawing.Explode(drawing[handle]);
}

// Mostly near the nodes of a small grid, where edges coincide or miss each other by about the tolerance.
double TakeCoordinate(std::string_view& bytes, double origin)
{
    constexpr double kMisses[] = {0, 0, 1e-9, -0.001, 0.024, -0.026, 0.049, -0.051};
    const auto code = Take<std::uint8_t>(bytes);
    return code == 0xFF ? Take<double>(bytes) : origin + (code & 15) * 3 + kMisses[code >> 4 & 7];
}

Pline TakePolygon(std::string_view& bytes)
{
    Shape shape;
    for (bool more = true; more;) {
        const auto code = Take<std::uint8_t>(bytes);
        const int count = code & 15;
        if (count > 0)
            shape.StartPath(code & 16);
        for (int i = 0; i < count; ++i)
            shape.vertices.push_back({TakeCoordinate(bytes, 4'420'000), TakeCoordinate(bytes, 485'000), 0});
        if (count > 0 && !(code & 32))
            shape.vertices.push_back(shape.vertices[shape.vertices.size() - count]);
        more = code & 64;
    }
    Pline polygon;
    Cast<IShapeHolder>(*polygon)->SetShape(std::make_shared<const Shape>(std::move(shape)));
    return polygon;
}

struct IgnoredPieces final : Implements<IPolylineCollection> {
    Status Add(TObjectRec, Handle, PPlinetype*, std::int32_t) noexcept override { return {}; }
    Status GetItem(std::int32_t, TObjectRec&, Handle&, Ref<PPlinetype>&, std::int32_t) noexcept override
    {
        return {};
    }
    Status Clear() noexcept override { return {}; }
    Status GetCount(std::int32_t&) noexcept override { return {}; }
};

void OverlayPolygons(std::string_view bytes, const std::string&)
{
    const ToleranceScope tolerance(Take<std::uint8_t>(bytes) % 2 ? 0.05 : 0.0001);
    const Pline a = TakePolygon(bytes);
    const Pline b = TakePolygon(bytes);

    const std::int32_t pieces =
        Ask(*Ask(GeolibPolygons(), &IGeolibPolygons::NewPolygonOperation), &IPolygonOperation::Execute,
            PolygonOperator::Intersection, *a, *b, TObjectRec{}, kReserved, kReserved, *MakeRef<IgnoredPieces>());
    Require(pieces == 0 || !a.IsDisjoint(b));
    Require(a.Area() >= 0 && a.PartCount() >= 0);
    a.IsSameGeometry(b);
    for (const Segment& segment : b.Segments())
        a.HasOnBoundary(segment);
    PlineContainsPoint(PlineInteriorPoint(a), b);
}

void ReadXml(std::string_view bytes, const std::string& file)
{
    const WideString text = ToWide(bytes);
    MayRefuse([&] { TImarUygulamaKontrol().Published().LoadFromXML(text); });
    MayRefuse([&] {
        GetIslemId(text);
        GetParselList(text);
    });

    platform::WriteFile(file, bytes);
    platform::XmlDocument document;
    document.LoadFile(file);
    document.Root().Descendant("ImarUygulamaKontrol").Xml();
}

void ReadRtf(std::string_view bytes, const std::string&)
{
    for (const platform::Paragraph& paragraph : platform::ReadRtf(bytes))
        for (const platform::TextRun& run : paragraph)
            Require(ToUtf8(ToWide(run.text)) == run.text);
}

// The same bytes as a values file, as stored control values and as the settings file.
void ReadStoredValues(std::string_view bytes, const std::string& file)
{
    Form form;
    auto* text = new TMvEdit(&form);
    text->setMv_DataType(edtString);
    auto* angle = new TMvEdit(&form);
    angle->setMv_UnitType(utAngle);
    angle->ChangeUnit("dms");
    auto* choice = new QComboBox(&form);
    choice->addItems({"bir", "iki"});
    const std::vector<QObject*> controls{new QCheckBox(&form), choice, text, angle};

    TMVTransfer::BufferToControls(controls, std::as_bytes(std::span(bytes)));
    platform::WriteFile(file, bytes);
    if (const auto values = ValuesFile::Open(file))
        for (QObject* control : controls)
            TMVTransfer::TextToControl(*control, values->ValueOf("ed").value_or(""));
    Require(TMVTransfer::ControlsToBuffer(controls).size() == TMVTransfer::GetBufferSize(controls));

    std::filesystem::create_directories(platform::RegistryFile().parent_path());
    platform::WriteFile(platform::RegistryFile().native(), bytes);
    platform::RegistryKey("k").Read("v");
    std::filesystem::remove(platform::RegistryFile());
}

void UseTextRoutines(std::string_view bytes, const std::string&)
{
    const int width = Take<std::int16_t>(bytes);
    const int decimals = Take<std::int8_t>(bytes);
    const auto number = Take<double>(bytes);
    const ShortText a = TakeText(bytes);
    const ShortText b = TakeText(bytes);
    const ShortText c = TakeText(bytes);

    FormatPicture(width, a, b);
    ReplaceAll(a, b, c);
    RemoveTrailing(a, b);
    Replicate(width, a);
    TurkishTitleCase(a);
    BuildSortKey(a);
    FormatThousands(a);
    StrToIntTr(a);
    Printf(a.Utf8(), b, number, width);
    for (const double value : {number, StrToFloatTr(a), ParseDMS(b), ParseChainage(c)}) {
        FormatNumberKind(width, decimals, NumberLayout{width % 12}, value);
        FloatToText(decimals, c, value);
        FormatStation(decimals, width, value);
        FormatDegAsDMS(decimals, value);
        NumberToWords(value);
        HundredsToWords(value);
    }
    Require(ToUtf8(ToWide(ToUtf8(ToWide(bytes)))) == ToUtf8(ToWide(bytes)));
}

constexpr FuzzTarget kTargets[] = {
    {"drawing", ReadDrawing}, {"polygons", OverlayPolygons}, {"xml", ReadXml},
    {"rtf", ReadRtf},         {"stored", ReadStoredValues},  {"text", UseTextRoutines}};

} // namespace

void FuzzTarget::Run(std::string_view bytes, const std::string& scratchFile) const
{
    MayRefuse([&] { read(bytes, scratchFile); });
}

std::span<const FuzzTarget> FuzzTargets()
{
    return kTargets;
}

} // namespace mv::test
