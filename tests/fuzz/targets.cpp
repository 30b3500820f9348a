/*
 * Turns one byte string into input for a chosen part of the program and runs it there, under the
 * names in the table at the end. Some targets hand the bytes over raw, as a file or a text; others
 * spend them piece by piece through the Take functions, each of which shortens the view it is
 * given. Bytes that have run out read as zeros, so short input still yields complete values. The
 * order of the takes is therefore the format of the stored cases: moving one gives the same file
 * another meaning. An Error counts as a refusal and ends the run quietly, while a broken Require
 * gets out to the caller.
 */
#include "tests/fuzz/targets.h"
#include "tests/fuzz/readers.h"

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

namespace mv::test {

namespace {

// What a text column can hold, where a NUL would end the text.
ShortText TakeColumnText(std::string_view& bytes)
{
    std::string text(TakeText(bytes).Bytes());
    std::ranges::replace(text, '\0', ' ');
    return ShortText::FromBytes(text);
}

// Throws something other than an Error, so that MayRefuse lets it through: the replay test then
// fails, and a fuzzing run ends with the input at hand.
void Require(bool holds)
{
    if (!holds)
        throw std::logic_error("a rule of the target is broken");
}

// Goes through a file because Open takes a path. The search area is the drawing's own extent, and
// what it finds is then exploded piece by piece.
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
    // Around the tolerance of 0.05 that OverlayPolygons may set, 0.049 falls just within and 0.051
    // just outside.
    constexpr double kMisses[] = {0, 0, 1e-9, -0.001, 0.024, -0.026, 0.049, -0.051};
    const auto code = Take<std::uint8_t>(bytes);
    // The low four bits choose the node and the next three the miss: 0x42 gives origin + 2 * 3 +
    // 0.024, or 6.024 past the origin. 0xFF is set apart for eight raw bytes, which may also be an
    // infinity or no number at all.
    return code == 0xFF ? Take<double>(bytes) : origin + (code & 15) * 3 + kMisses[code >> 4 & 7];
}

// One byte heads each path: the low four bits count its vertices, 16 goes to StartPath, 32 leaves
// the path unclosed and 64 announces another. Exhausted input reads as 0, which ends the loop. A
// count of 0 adds no path, so the shape can be empty.
Shape TakeShape(std::string_view& bytes)
{
    Shape shape;
    for (bool more = true; more;) {
        const auto code = Take<std::uint8_t>(bytes);
        const int count = code & 15;
        if (count > 0)
            shape.StartPath(code & 16);
        // Braces evaluate from left to right, so the north is taken before the east.
        for (int i = 0; i < count; ++i)
            shape.vertices.push_back({TakeCoordinate(bytes, 4'420'000), TakeCoordinate(bytes, 485'000), 0});
        // Closes the path by repeating its first vertex, which lies count places from the end. If
        // 5 vertices are there already and this path adds 3, the size is 8 and vertex 5 is
        // repeated.
        if (count > 0 && !(code & 32))
            shape.vertices.push_back(shape.vertices[shape.vertices.size() - count]);
        more = code & 64;
    }
    return shape;
}

Pline TakePolygon(std::string_view& bytes)
{
    Pline polygon;
    Cast<IShapeHolder>(*polygon)->SetShape(std::make_shared<const Shape>(TakeShape(bytes)));
    return polygon;
}

// Any value that a record may hold, within the limits that the drawing sets itself.
host::Object TakeObject(std::string_view& bytes, std::int32_t layerCount)
{
    constexpr ObjectKind kKinds[] = {ObjectKind::Point, ObjectKind::Line, ObjectKind::Text, ObjectKind::Polyline,
                                     ObjectKind::Triangle};
    // One byte serves several choices at once: 43 is 32 + 8 + 3, so 43 % 5 gives a polyline, 8
    // gives it a link and 32 closes it.
    const auto code = Take<std::uint8_t>(bytes);
    // The layer count must not be zero here. The closed flag is masked out because it has to agree
    // with the kind, which is settled further down.
    host::Object object{.type = kKinds[code % std::size(kKinds)],
                        .layer = static_cast<std::uint8_t>(Take<std::uint8_t>(bytes) % layerCount),
                        .name = TakeColumnText(bytes).Utf8(),
                        .code = ShortString<10>(TakeColumnText(bytes)),
                        .codeExtra = ShortString<16>(TakeColumnText(bytes)),
                        .lineStyle = Take<std::int16_t>(bytes),
                        .lineWidth = host::LineWidthOf(Take<std::uint8_t>(bytes) / 4.0),
                        .pointExtra = Take<std::uint32_t>(bytes),
                        .flags = Take<std::uint32_t>(bytes) & ~kClosedFlag,
                        .deedArea = Take<std::int32_t>(bytes) / 64.0};
    if (code & 8)
        object.link = Take<std::int64_t>(bytes);
    if (host::HasInscription(object.type)) {
        host::Inscription inscription{.text = TakeColumnText(bytes).Utf8(),
                                      .angle = Take<std::int16_t>(bytes) / 1000.0,
                                      .height = 1 + Take<std::uint8_t>(bytes) / 8.0,
                                      .anchor = code & 16 ? TextAnchor::Centre : TextAnchor::Left,
                                      .style = Take<std::uint8_t>(bytes)};
        object.inscription = std::make_shared<const host::Inscription>(std::move(inscription));
    }
    if (!host::HasVertices(object.type)) {
        object.SetPosition({TakeCoordinate(bytes, 4'420'000), TakeCoordinate(bytes, 485'000), 0});
        return object;
    }
    // A triangle is closed whatever the bits say, a polyline only with bit 32, and a line never.
    const bool closed = object.type == ObjectKind::Triangle || (object.type == ObjectKind::Polyline && code & 32);
    object.flags |= closed ? kClosedFlag : 0;
    Shape shape = TakeShape(bytes);
    for (Shape::PathStart& path : shape.furtherPaths)
        path.isHole = path.isHole && closed; // a line has none
    object.SetShape(std::make_shared<const Shape>(std::move(shape)));
    return object;
}

// Takes the pieces of an overlay and keeps none. GetCount and GetItem leave their output arguments
// untouched, so the number of pieces has to come from Execute itself.
struct IgnoredPieces final : Implements<IPolylineCollection> {
    Status Add(TObjectRec, Handle, PPlinetype*, std::int32_t) noexcept override { return {}; }
    Status GetItem(std::int32_t, TObjectRec&, Handle&, Ref<PPlinetype>&, std::int32_t) noexcept override
    {
        return {};
    }
    Status Clear() noexcept override { return {}; }
    Status GetCount(std::int32_t&) noexcept override { return {}; }
};

host::LayerLook TakeLook(std::string_view& bytes)
{
    return {.color = Take<std::int32_t>(bytes),
            .style = Take<std::uint8_t>(bytes),
            .emphasised = (Take<std::uint8_t>(bytes) & 1) != 0,
            .lineWidth = 1 + Take<std::uint8_t>(bytes) % 8};
}

// All that the file keeps of an object.
auto FactsOf(const host::Drawing& drawing, const host::Object& o)
{
    // A missing inscription counts as a default one, a missing shape as the single position, and a
    // group goes by its name, so that two drawings may number their groups differently and still
    // agree.
    const host::Inscription i = o.inscription ? *o.inscription : host::Inscription();
    std::vector<std::pair<std::uint32_t, bool>> paths;
    for (const Shape::PathStart& path : o.shape ? o.shape->furtherPaths : std::vector<Shape::PathStart>())
        paths.emplace_back(path.firstVertex, path.isHole);
    return std::tuple(o.type, o.layer, o.name, o.code, o.codeExtra, o.lineStyle, o.lineWidth, o.pointExtra,
                      o.flags, o.block, o.group == host::kNoGroup ? std::string() : drawing.Groups()[o.group],
                      o.deedArea, o.link, o.extent, o.shape ? o.shape->vertices : std::vector{o.position}, paths,
                      i.text, i.angle, i.height, i.anchor, i.style, i.scaleX, i.scaleY);
}

// What is saved opens again as it was, also after a second save that adds to the first and changes a layer.
void SaveAndOpenDrawing(std::string_view bytes, const std::string& file)
{
    const std::filesystem::path folder = file + ".drawing";
    // Leftovers of an earlier input would otherwise be there when this one saves.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const std::string path = folder / "a.MVZ";
    host::Drawing drawing = host::Drawing::Create(path);
    // Ensures at least one layer, since the layer count is a divisor below and in TakeObject.
    drawing.RequireLayer("0");
    for (int save = 0; save < 2; ++save) {
        for (int layers = Take<std::uint8_t>(bytes) % 4; layers > 0; --layers) {
            // Taken in a statement of its own, as the order in which a call evaluates its
            // arguments is not fixed.
            const ShortText name = TakeText(bytes); // the host refuses a name that no file can keep
            drawing.RequireLayer(name, TakeLook(bytes));
        }
        // The byte is taken in both rounds, but only the second changes a look.
        if (const std::int32_t layer = Take<std::uint8_t>(bytes) % drawing.Layers().Count(); save > 0)
            drawing.SetLayerLook(layer, TakeLook(bytes));
        drawing.SetGroup(TakeColumnText(bytes).Utf8());
        for (int objects = Take<std::uint8_t>(bytes) % 8; objects > 0; --objects)
            drawing.Add(TakeObject(bytes, drawing.Layers().Count()));
        drawing.Save();
    }

    const host::Drawing again = host::Drawing::Open(path);
    // Equal counts come first, as the loops below use one index for both drawings.
    Require(again.Count() == drawing.Count() && again.Layers().Count() == drawing.Layers().Count());
    for (Handle handle = 0; handle < again.Count(); ++handle)
        Require(FactsOf(again, again[handle]) == FactsOf(drawing, drawing[handle]));
    for (std::int32_t layer = 0; layer < again.Layers().Count(); ++layer)
        Require(again.Layers()[layer].name == drawing.Layers()[layer].name &&
                static_cast<const host::LayerLook&>(again.Layers()[layer]) == drawing.Layers()[layer]);
}

void OverlayPolygons(std::string_view bytes, const std::string&)
{
    // Holds to the end of the function, so that the overlay and the queries after it work with one
    // tolerance.
    const ToleranceScope tolerance(Take<std::uint8_t>(bytes) % 2 ? 0.05 : 0.0001);
    const Pline a = TakePolygon(bytes);
    const Pline b = TakePolygon(bytes);

    const std::int32_t pieces =
        Ask(*Ask(GeolibPolygons(), &IGeolibPolygons::NewPolygonOperation), &IPolygonOperation::Execute,
            PolygonOperator::Intersection, *a, *b, TObjectRec{}, kReserved, kReserved, *MakeRef<IgnoredPieces>());
    // Goes one way only: pieces rule out disjoint polygons, but polygons that are not disjoint may
    // still give no piece.
    Require(pieces == 0 || !a.IsDisjoint(b));
    Require(a.Area() >= 0 && a.PartCount() >= 0);
    // The answers from here on are not checked; the calls only have to finish or refuse.
    a.IsSameGeometry(b);
    for (const Segment& segment : b.Segments())
        a.HasOnBoundary(segment);
    PlineContainsPoint(PlineInteriorPoint(a), b);
}

void ReadXml(std::string_view bytes, const std::string& file)
{
    const WideString text = ToWide(bytes);
    // Each reader has its own MayRefuse, so that a refusal by one does not keep the bytes from the
    // next. The document at the end relies on the one in Run.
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
    // Parent of the controls below, which it deletes when it goes out of scope.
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
    // The size is worked out in two ways, which must agree whatever state the input has left the
    // controls in.
    Require(TMVTransfer::ControlsToBuffer(controls).size() == TMVTransfer::GetBufferSize(controls));

    std::filesystem::create_directories(platform::RegistryFile().parent_path());
    platform::WriteFile(platform::RegistryFile().native(), bytes);
    platform::RegistryKey("k").Read("v");
    // The settings file has a fixed place, not the scratch path, so it is removed once read, lest
    // the next input start with it.
    std::filesystem::remove(platform::RegistryFile());
}

void UseTextRoutines(std::string_view bytes, const std::string&)
{
    // Signed, so that negative widths and decimals are tried too.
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
    // The format is input as well, so its specifiers need not suit the three arguments.
    Printf(a.Utf8(), b, number, width);
    for (const double value : {number, StrToFloatTr(a), ParseDMS(b), ParseChainage(c)}) {
        // The remainder keeps its sign, so the layout runs from -11 to 11: -13 gives -1.
        FormatNumberKind(width, decimals, NumberLayout{width % 12}, value);
        FloatToText(decimals, c, value);
        FormatStation(decimals, width, value);
        FormatDegAsDMS(decimals, value);
        NumberToWords(value);
        HundredsToWords(value);
    }
    // The first round trip may alter malformed bytes, but a second must change nothing more.
    Require(ToUtf8(ToWide(ToUtf8(ToWide(bytes)))) == ToUtf8(ToWide(bytes)));
}

// A name is both what MV_FUZZ_TARGET is compared with and a folder under tests/fuzz/cases. The
// replay test lists that folder for each target and fails if it does not exist, so a new entry
// needs one.
constexpr FuzzTarget kTargets[] = {{"drawing", ReadDrawing},
                                   {"saved-drawing", SaveAndOpenDrawing},
                                   {"polygons", OverlayPolygons},
                                   {"xml", ReadXml},
                                   {"rtf", ReadRtf},
                                   {"stored", ReadStoredValues},
                                   {"text", UseTextRoutines},
                                   {"database", ReadProjectDatabase},
                                   {"jet-output", ReadJetOutput}};

} // namespace

void FuzzTarget::Run(std::string_view bytes, const std::string& scratchFile) const
{
    MayRefuse([&] { read(bytes, scratchFile); });
}

std::span<const FuzzTarget> FuzzTargets()
{
    // The table lasts as long as the process, so callers may keep pointers to its entries.
    return kTargets;
}

} // namespace mv::test
