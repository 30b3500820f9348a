/*
 * Feeds small made-up drawings to the data check engine and compares the lines it finds, the
 * messages it leaves and whether the run counts as clean. Helpers build the objects, Open loads
 * them as a drawing, and Findings runs one check over a window; other tests choose the checks
 * themselves and call RunChecks. A finding ends in "#" and the handle of its object, which is the
 * object's position in the list, so reordering a list changes the expected lines. Coordinates are
 * metres from a common corner, and a window is given as east, north, width and height.
 */
#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/plane.h"
#include "platform/paths.h"
#include "samples/project_database.h"
#include "samples/sample.h"

#include "data_check_test.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works on its own copy, so a shared block or parcel can be given another deed area without
// changing the first one.
Feature Deed(Feature object, double area)
{
    object.deedArea = area;
    return object;
}

// Sets the code apart from the layer, since some checks look at both.
Feature Coded(Feature object, std::string code)
{
    object.code = std::move(code);
    return object;
}

// Keeps the outline but no longer as an area, and drops holes. The object must hold a single
// Polygon, otherwise std::get throws.
Feature Opened(Feature object)
{
    object.geometry = samples::Path{std::get<samples::Polygon>(object.geometry).outline};
    return object;
}

// The block "7" as handle 0, filled by the parcels "1" to "9" row by row.
Features NineParcels(int without = 0)
{
    // Parcel "5" lies in the middle, from 10 to 20 m both ways. Leaving it out moves the later
    // handles down by one: "6" then has handle 5 and "8" has handle 7. The default 0 matches no
    // parcel, so all nine are kept.
    Features objects{Plot("ADA", "7", 0, 0, 30, 30)};
    for (int index = 0; index < 9; ++index)
        if (index + 1 != without)
            objects.push_back(Plot("PARSEL", std::to_string(index + 1), index % 3 * 10, index / 3 * 10));
    return objects;
}

struct Case {
    const char* what;
    CheckId check;
    Features objects;
    Lines expected;
    // Left empty, the check runs over the whole drawing; the {} that some cases pass here only
    // makes room for the messages after it.
    std::optional<TDoubleRect> area;
    Lines told; // at the end of the run, of what it could not judge
};

class Checks : public DataCheckTest {
protected:
    // Opens a fresh drawing for each case. The messages are taken after every run, so that those
    // of one case are not counted in the next.
    void Expect(const std::vector<Case>& cases)
    {
        for (const Case& one : cases) {
            Open(DrawingOf(one.objects));
            EXPECT_EQ(Findings(one.check, one.area.value_or(kEverywhere)), one.expected)
                << CaptionOf(one.check) << ": " << one.what;
            EXPECT_EQ(messages.Take(), one.told) << CaptionOf(one.check) << ": " << one.what;
            // A run is clean only if it has neither findings nor messages: a check that could not
            // judge something must not pass as a success.
            EXPECT_EQ(clean, one.expected.empty() && one.told.empty()) << CaptionOf(one.check) << ": " << one.what;
        }
    }
};

TEST_F(Checks, CoverageTellsWholeFromPart)
{
    const auto polygon = [](const Feature& object) {
        Pline pline;
        for (const samples::Position& corner : std::get<samples::Polygon>(object.geometry).outline)
            PlineAddPoint(pline, MakePoint(corner.east, corner.north));
        // Repeats the first corner at the end, which closes the ring.
        PlineAddPoint3D(pline, pline.Vertex(0));
        return pline;
    };
    // The square from 0 to 10 m that the others are held against. The three answers are whole,
    // part and overlap; whole and part exclude each other. "astride" has 2 by 4 m of its 4 by 4 m
    // inside, so it is a part. "beside" shares only an edge and gets no at all three. The fork
    // reaches in with two separate pieces of 2 by 2 m, which must still count as a part.
    const Pline a = polygon(Plot("", ""));
    const std::tuple<Feature, bool, bool, bool> cases[] = {
        {Plot("", "equal"), true, false, true},
        {Plot("", "inside", 2, 2, 3, 3), true, false, true},
        {Plot("", "astride", 8, 2, 4, 4), false, true, true},
        {Plot("", "beside", 10, 0), false, false, false},
        {Outline("", "fork", {{8, 1}, {14, 1}, {14, 9}, {8, 9}, {8, 7}, {12, 7}, {12, 3}, {8, 3}}), false, true,
         true}};
    for (const auto& [b, whole, part, overlap] : cases) {
        EXPECT_EQ(PolygonCoversPolygon(a, polygon(b)), whole) << b.name;
        EXPECT_EQ(PolygonCoversPart(a, polygon(b)), part) << b.name;
        EXPECT_EQ(PolygonsOverlap(a, polygon(b)), overlap) << b.name;
    }
}

TEST_F(Checks, IntersectingParcels)
{
    // In the first case "c" starts at 19.97 and laps 0.03 m over "b", which is let through. In the
    // chain "b" runs from 9 to 19 and overlaps both others by 1 m, yet each parcel is listed once
    // and by handle. In the last case the window touches only "a": "b" lies beyond it but still
    // counts as the partner, while its own overlap with "c" is not reported.
    Expect({{"edges and hairlines",
             CheckId::IntersectingParcels,
             {Plot("PARSEL", "a"), Plot("PARSEL", "b", 10), Plot("PARSEL", "c", 19.97)},
             {}},
            {"each once, in order",
             CheckId::IntersectingParcels,
             {Plot("PARSEL", "a"), Plot("PARSEL", "far", 50), Plot("PARSEL", "b", 5), Plot("PARSEL", "c", 2, 2)},
             {"a #0", "b #2", "c #3"}},
            {"a chain",
             CheckId::IntersectingParcels,
             {Plot("PARSEL", "a"), Plot("PARSEL", "c", 18), Plot("PARSEL", "b", 9)},
             {"a #0", "c #1", "b #2"}},
            {"one in another",
             CheckId::IntersectingParcels,
             {Plot("PARSEL", "a", 1, 1, 2, 2), Plot("PARSEL", "b")},
             {"a #0", "b #1"}},
            {"open or passive",
             CheckId::IntersectingParcels,
             {Plot("PARSEL", "a"), Opened(Plot("PARSEL", "b")), Plot("PASIF_PARSEL", "c")},
             {}},
            {"overlapped from beyond the area",
             CheckId::IntersectingParcels,
             {Plot("PARSEL", "a"), Plot("PARSEL", "b", 8), Plot("PARSEL", "c", 16)},
             {"a #0"},
             Window(1, 1, 2, 2)}});
}

TEST_F(Checks, AreaTotals)
{
    // The deed areas are chosen apart from the drawn 20 by 10 m: with 600 in the west, the east
    // needs 400 to reach 1000. A sum of 999.98 passes and 999.9 does not.
    const Feature block = Deed(Plot("ADA", "7", 0, 0, 20), 1000);
    const Feature west = Deed(Plot("PARSEL", "a"), 600);
    const auto east = [](double deed) { return Deed(Plot("PARSEL", "b", 10), deed); };
    // The parcel runs from 5 to 15 m across the line between two blocks. Its whole 80 m² counts in
    // each of them, not 40 m² in each.
    const Features astride{Plot("ADA", "7"), Plot("IMAR_ADA", "8", 10), Plot("PARSEL", "a", 5, 0, 10, 8)};
    // Parcels are gathered from beyond the window, or a block cut by it would lack part of its
    // total. Zero on both sides is not taken for agreement but gets a line of its own. A parcel
    // that only touches the block from outside belongs to none and is named in a message. Without
    // a block in the window nothing is judged, although "c" does cross the block's edge at 20 m.
    Expect(
        {{"within the tolerance", CheckId::DeedTotals, {block, west, east(399.98)}, {}},
         {"too little",
          CheckId::DeedTotals,
          {block, west, east(399.9)},
          {"7 Ada Tapu Alanı = 1000.000 <> Parsel Top Tapu Alanı = 999.900 #0"}},
         {"parcels outside the area count", CheckId::DeedTotals, {block, west, east(400)}, {}, Window(1, 1, 2, 2)},
         {"nothing entered",
          CheckId::DeedTotals,
          {Deed(block, 0), east(0)},
          {"7 Ada Tapu Alanı ve Parsel Top Tapu Alanları 0 #0"}},
         {"deeds play no part", CheckId::ComputedTotals, {block, west, east(0)}, {}},
         {"in full for both blocks",
          CheckId::ComputedTotals,
          astride,
          {"7 Ada Hesap Alanı = 100.000 <> Parsel Top Hesap Alanı = 80.000 #0",
           "8 Ada Hesap Alanı = 100.000 <> Parsel Top Hesap Alanı = 80.000 #1"}},
         {"once for each block",
          CheckId::ParcelsCrossingBlock,
          astride,
          {"7 Ada a parsel kesişiyor #2", "8 Ada a parsel kesişiyor #2"}},
         {"inside or touching",
          CheckId::ParcelsCrossingBlock,
          {block, west, Plot("PARSEL", "c", 20)},
          {},
          {},
          {"1\tHiçbir adanın içinde olmayan 1 parsel ada kontrollerine girmedi: c"}},
         {"block outside the area",
          CheckId::ParcelsCrossingBlock,
          {block, Plot("PARSEL", "c", 15)},
          {},
          Window(22, 0, 5, 5),
          {"1\tKontrol alanında ada yok; hiçbir şey kontrol edilmedi."}}});
}

TEST_F(Checks, BothAreaTotalsInOneRunEachByTheirOwnAreas)
{
    // Each block fails exactly one of the totals. Block "7" measures 200 m² against 100 + 90 =
    // 190, while its deeds agree at 600 + 400 = 1000. Block "8" measures the same as its parcel,
    // but has a deed of 100 against 90. Sums carried over from one check to the other would change
    // these lines.
    Open(DrawingOf({Deed(Plot("ADA", "7", 0, 0, 20), 1000), Deed(Plot("PARSEL", "a"), 600),
                    Deed(Plot("PARSEL", "b", 10, 0, 10, 9), 400), Deed(Plot("ADA", "8", 30), 100),
                    Deed(Plot("PARSEL", "c", 30), 90)}));
    Tick(engine, {CheckId::ComputedTotals, CheckId::DeedTotals});
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(Found(), ElementsAre("7 Ada Hesap Alanı = 200.000 <> Parsel Top Hesap Alanı = 190.000 #0",
                                     "8 Ada Tapu Alanı = 100.000 <> Parsel Top Tapu Alanı = 90.000 #3"));
}

TEST_F(Checks, EdgesFrontageAndSplitBlocks)
{
    const auto unshared = [](std::string name, int handle) {
        return name + " parsel kenarları enaz 2 alan ile paylaşılmıyor #" + std::to_string(handle);
    };
    // The pieces stand 4 m apart, so this block is split. The courtyard below has one outline with
    // a hole in it and is still one piece.
    const Feature twoPieces{"ADA",
                            samples::MultiPolygon{samples::Rectangle(kEast, kNorth, 5, 5),
                                                  samples::Rectangle(kEast + 9, kNorth, 5, 5)},
                            "7"};
    const Feature courtyard{
        "ADA", samples::Polygon{RingAt({{0, 0}, {9, 0}, {9, 9}, {0, 9}}), {RingAt({{2, 2}, {4, 2}, {4, 4}})}},
        "8"};
    // Without "5" its four neighbours each have an edge that nothing shares, while edges on the
    // block line count as shared. A window inside "5" must still see the parcels around it, or "5"
    // would be reported. The gap of 0.04 m at 10 m passes as a common edge. The triangular block
    // ends where east and north add up to 30, so the parcel at 19, 19 is outside it, though within
    // its bounding box.
    Expect(
        {{"a full block", CheckId::SharedEdges, NineParcels(), {}},
         {"a hole",
          CheckId::SharedEdges,
          NineParcels(5),
          {unshared("2", 2), unshared("4", 4), unshared("6", 5), unshared("8", 7)}},
         {"only those in the area", CheckId::SharedEdges, NineParcels(5), {unshared("2", 2)}, Window(12, 2, 5, 5)},
         {"neighbours outside the area", CheckId::SharedEdges, NineParcels(), {}, Window(12, 12, 5, 5)},
         {"a gap within the tolerance",
          CheckId::SharedEdges,
          {Plot("ADA", "7", 0, 0, 20), Plot("PARSEL", "a"), Plot("PARSEL", "b", 10.04, 0, 9.96)},
          {}},
         {"in no block",
          CheckId::SharedEdges,
          {Outline("ADA", "7", {{0, 0}, {30, 0}, {0, 30}}), Plot("PARSEL", "a", 19, 19)},
          {},
          {},
          {"1\tHiçbir adanın içinde olmayan 1 parsel ada kontrollerine girmedi: a"}},
         {"the inner parcel", CheckId::RoadFrontage, NineParcels(), {"5 #5"}},
         {"in no block",
          CheckId::RoadFrontage,
          {Outline("ADA", "7", {{0, 0}, {30, 0}, {0, 30}}), Plot("PARSEL", "a", 19, 19)},
          {},
          {},
          {"1\tHiçbir adanın içinde olmayan 1 parsel ada kontrollerine girmedi: a"}},
         {"two pieces, but not a hole", CheckId::BlockSplit, {twoPieces, courtyard}, {"7 nolu ada #0"}}});
}

TEST_F(Checks, BuildingsAndEasements)
{
    // Both checks follow the same rules and differ only in layer and wording, so one set of cases
    // serves them.
    for (const auto& [check, layer, line, none] :
         {std::tuple(CheckId::BuildingsCuttingParcels, "YAPI", "x yapı parseli kesiyor #2", "yapı"),
          std::tuple(CheckId::EasementsCuttingParcels, "IRTIFAK", "x irtifak parseli kesiyor #2", "irtifak")}) {
        const auto onTwoParcels = [](Feature subject) {
            return Features{Plot("PARSEL", "a"), Plot("PARSEL", "b", 10), subject};
        };
        // The first subject ends at 6 + 4.03 = 10.03 m, and 0.03 m over the boundary is no cut.
        // The one from 8 to 12 m cuts both parcels but gives one line, with its own handle 2. A
        // window without any subject yields a message instead of a finding.
        Expect({{"along the boundary", check, onTwoParcels(Plot(layer, "x", 6, 2, 4.03, 4)), {}},
                {"the whole parcel", check, onTwoParcels(Plot(layer, "x")), {}},
                {"astride, once", check, onTwoParcels(Plot(layer, "x", 8, 2, 4, 4)), {line}},
                {"outside the area",
                 check,
                 onTwoParcels(Plot(layer, "x", 8, 2, 4, 4)),
                 {},
                 Window(0, 0, 5, 5),
                 {"1\tKontrol alanında " + std::string(none) + " yok; hiçbir şey kontrol edilmedi."}}});
    }
}

TEST_F(Checks, CornersAndTheirPoints)
{
    // Three corners of the parcel have their exact points; the fourth point, handle 4, is varied
    // around the corner at 10, 10.
    const auto with = [](Feature fourth) {
        return Features{Plot("PARSEL", "a"), Point("1", 0, 0), Point("2", 10, 0), Point("3", 0, 10), fourth};
    };
    // Being 0.04 m off in both directions, about 0.057 m along the diagonal, is still accepted,
    // but 0.06 m in one direction is not. Both checks look beyond the window for the other side,
    // points for a parcel and the parcel for a point. Three missing points still make only one
    // line for the parcel.
    Expect(
        {{"just outside the box", CheckId::CornersHavePoints, with(Point("4", 10.04, 10.04)), {}},
         {"too far", CheckId::CornersHavePoints, with(Point("4", 10.06, 10)), {"a #0"}},
         {"a passive point", CheckId::CornersHavePoints, with(Point("4", 10, 10, "PASIF_PKN")), {"a #0"}},
         {"points outside the area", CheckId::CornersHavePoints, with(Point("4", 10, 10)), {}, Window(4, 4, 2, 2)},
         {"once for a parcel", CheckId::CornersHavePoints, {Plot("PARSEL", "a"), Point("1", 0, 0)}, {"a #0"}},
         {"just outside the box", CheckId::PointsOnCorners, with(Point("4", 10.03, 10.03)), {}},
         {"parcel outside the area",
          CheckId::PointsOnCorners,
          with(Point("4", 10.03, 10.03)),
          {},
          Window(10.02, 10.02, 5, 5)},
         {"too far", CheckId::PointsOnCorners, with(Point("4", 10.06, 10)), {"4 #4"}},
         {"on an edge", CheckId::PointsOnCorners, with(Point("4", 5, 0)), {"4 #4"}}});
}

TEST_F(Checks, CornersOnTheBlockLine)
{
    const Feature block = Plot("ADA", "7", 0, 0, 20);
    // Its corners at 10, 0 and 10, 10 lie on the block's edges, where the block has no corner of
    // its own.
    const Feature east = Plot("PARSEL", "b", 10);
    const std::string line = "b parsel kırığı adada yok #";
    // A finding carries the handle of the point at the corner. Where no point is found, as at 10,
    // 0 in the last case, the line carries the parcel's handle and the parcel is done, so "q" is
    // not reported.
    Expect({{"the block's own corners", CheckId::BlockLineVertices, {block, Plot("PARSEL", "a", 0, 0, 20)}, {}},
            {"each point once, the ring's first too",
             CheckId::BlockLineVertices,
             {block, east, Point("p", 10, 0), Point("q", 10, 10)},
             {line + "2", line + "3"}},
            {"no point ends the parcel",
             CheckId::BlockLineVertices,
             {block, east, Point("q", 10, 10)},
             {line + "1"}}});
}

TEST_F(Checks, DuplicateCornerNames)
{
    // The points stand side by side inside the block, and the first name gets handle 1 because the
    // block has handle 0.
    const auto named = [](const Lines& names) {
        Features objects{Plot("ADA", "7")};
        for (const std::string& name : names)
            objects.push_back(Point(name, objects.size(), 1));
        return objects;
    };
    const std::string twice = " Çift Parsel Köşe Noktaları #";
    // Of the three named "12", handles 1 and 3 are reported and the last, 4, is not. Ç and ç stay
    // different, so "Ça" pairs with "ÇA" even though "ça" stands between them in the drawing.
    // Names are compared within one block only.
    Expect(
        {{"all but the last",
          CheckId::DuplicateCornerNames,
          named({"12", "5", "12", "12"}),
          {"12" + twice + "1", "12" + twice + "3"}},
         {"only a to z fold", CheckId::DuplicateCornerNames, named({"A1", "Ç", "a1", "ç"}), {"A1" + twice + "1"}},
         {"nothing sorts between equals",
          CheckId::DuplicateCornerNames,
          named({"Ça", "ça", "ÇA"}),
          {"Ça" + twice + "1"}},
         {"two blocks",
          CheckId::DuplicateCornerNames,
          {Plot("ADA", "7"), Plot("ADA", "8", 20), Point("1", 1, 1), Point("1", 21, 1)},
          {}}});
}

TEST_F(Checks, Attributes)
{
    // Three parcels named alike make two pairs and so four lines, each pair under the name of its
    // second member: handle 0 is called "p" but listed as "P". A name holding %s and | must come
    // out unchanged. A deed area of 0.03 counts as missing and 0.06 as entered, and those lines go
    // by name, not handle. For active and passive twins only the first active parcel is paired,
    // and the building "1a" is no twin. Where one of a pair lies beyond the window, only the other
    // is listed.
    Expect(
        {{"three kinds",
          CheckId::TemporaryParcels,
          {Coded(Plot("YOLA_TERK", "1/A"), "PARSEL"), Coded(Plot("YOLDAN_IHDAS", "1/2"), "PARSEL"),
           Opened(Plot("PARSEL", "1/%s|")), Plot("PARSEL", "1/4"), Coded(Plot("YOLA_TERK", "1/5"), "parsel")},
          {"1/A Yolaterk parseli #0", "1/2 Yoldan ihdas parseli #1", "1/%s| Geçici parsel #2"}},
         {"pairs by name",
          CheckId::DuplicateNames,
          {Plot("PARSEL", "p"), Plot("ADA", "7"), Plot("PARSEL", "P"), Plot("PASIF_PARSEL", "p"), Plot("ADA", "7"),
           Plot("PARSEL", "p")},
          {"7 çift ada #1", "7 çift ada #4", "P çift parsel #0", "P çift parsel #2", "p çift parsel #2",
           "p çift parsel #5"}},
         {"a namesake beyond the area",
          CheckId::DuplicateNames,
          {Plot("PARSEL", "p"), Plot("PARSEL", "q", 20), Plot("PARSEL", "P", 50), Plot("PARSEL", "q", 60)},
          {"P çift parsel #0"},
          Window(1, 1, 2, 2)},
         {"other or passive layers",
          CheckId::DuplicateNames,
          {Plot("ADA", "7"), Plot("IMAR_ADA", "7"), Plot("PASIF_PARSEL", "1"), Plot("PASIF_PARSEL", "1")},
          {}},
         {"by name",
          CheckId::MissingDeedArea,
          {Deed(Plot("PARSEL", "c"), 0.03), Deed(Plot("PARSEL", "d"), 0.06), Deed(Plot("PASIF_ADA", "b"), 0),
           Deed(Plot("IRTIFAK", "a"), 0), Deed(Plot("YAPI", "e"), 0)},
          {"a irtifak hakkı tapu alanı 0 #3", "b adası tapu alanı 0 #2", "c parseli tapu alanı 0 #0"}},
         {"the first twin",
          CheckId::ActivePassive,
          {Plot("YAPI", "1a"), Plot("PARSEL", "1A"), Plot("PARSEL", "1a"), Plot("PASIF_PARSEL", "1a"),
           Plot("PASIF_ADA", "1a")},
          {"1a pasif #3", "1A aktif #1"}},
         {"a twin beyond the area",
          CheckId::ActivePassive,
          {Plot("PARSEL", "1"), Plot("PASIF_PARSEL", "2"), Plot("PASIF_PARSEL", "1", 50), Plot("PARSEL", "2", 50)},
          {"2 pasif #1", "1 aktif #0"},
          Window(1, 1, 25, 2)}});
}

TEST_F(Checks, OwnerShares)
{
    Open(DrawingOf(
        {Plot("PARSEL", "7/1"), Plot("PARSEL", "7/a", 10), Plot("PARSEL", "7/3", 20), Plot("PARSEL", "7/4", 90)}));
    // The two equal rows for "7/1" both count and make a whole. "7/A" must find the parcel drawn
    // as "7/a", and "7/4" is short too but lies outside the window.
    samples::ProjectDatabase{
        .owners = {{"7/1", 1, 2}, {"7/A", 3, 4}, {"7/1", 1, 2}, {"7/3", 97, 100}, {"7/4", 1, 2}}}
        .Write(InSandbox("Proje.MDB"));
    EXPECT_THAT(Findings(CheckId::OwnerShares, Window(0, 0, 40, 10)),
                ElementsAre("7/3            : toplam hisse      0.97000 #2",
                            "7/A            : toplam hisse      0.75000 #1"));
}

TEST_F(Checks, Layers)
{
    samples::DrawingFile drawing =
        DrawingOf({Point("1", 0, 0, "PINDEX"), Point("2", 0, 0, "TASLAK"), Point("3", 0, 0),
                   Point("4", 50, 0, "TASLAK"), Point("5", 0, 0, "TASLAK")});
    // Gives the last object a type without a name, which leaves the gap before "5" in the expected
    // line.
    drawing.objects.back().type = 20;
    std::erase_if(drawing.layers, [](const samples::Layer& layer) {
        return layer.name == "YAPI" || layer.name == "ADA" || layer.name == "YERKONTROLNOKTASI";
    });
    // Stands in for the removed "ADA", so only "YAPI" may be reported missing. That finding has no
    // object and carries handle -1.
    drawing.layers.push_back({"ada"});
    // Letter case is folded the plain Latin way, also for a Turkish user, whose "i" is no "I".
    UseTurkishLocale();
    for (samples::Layer& layer : drawing.layers)
        if (layer.name.find('I') != std::string::npos && layer.name != "YERKONTROLNOKTASI")
            std::ranges::transform(layer.name, layer.name.begin(), [](char c) { return std::tolower(c); });
    Open(drawing);
    EXPECT_THAT(Findings(CheckId::MissingLayers), ElementsAre("YAPI #-1"));
    EXPECT_THAT(Findings(CheckId::UndefinedQuality, Window(-1, -1, 2, 2)),
                ElementsAre("Tabaka: TASLAK  - Obje: NOKTA 2 #1", "Tabaka: TASLAK  - Obje:  5 #4"));
}

TEST_F(Checks, AKindWithoutALayerHasNoObjects)
{
    // The drawing is given its objects alone, with no layer list.
    Open({{Plot("PARSEL", "1"), Plot("PARSEL", "2", 10)}});
    for (const CheckId check : {CheckId::DeedTotals, CheckId::ComputedTotals, CheckId::ParcelsCrossingBlock,
                                CheckId::SharedEdges, CheckId::BlockSplit, CheckId::BuildingsCuttingParcels,
                                CheckId::EasementsCuttingParcels, CheckId::RoadFrontage, CheckId::PointsOnCorners,
                                CheckId::BlockLineVertices, CheckId::DuplicateCornerNames, CheckId::ActivePassive})
        EXPECT_THAT(Findings(check), IsEmpty()) << CaptionOf(check);
    // Here absence is itself the fault: with no points at all, both parcels have bare corners.
    EXPECT_THAT(Findings(CheckId::CornersHavePoints), ElementsAre("1 #0", "2 #1"));
}

TEST_F(Checks, WithoutTheLandRegistryEveryLayerHoldsEveryKind)
{
    // The interface must be withheld before it is fetched again, or the one already held would
    // stay in use.
    host.Withhold(IRolvexUtils::kName);
    FetchRolvexUtils();
    Open({{Coded(Plot("YOLA_TERK", "1/2"), "PARSEL"), Coded(Plot("X", "1/A", 5), "PARSEL")}});
    // Half a share would be a finding if the check ran, so the empty result below shows that it
    // was left out. The run is still not clean, and a message gives the reason.
    samples::ProjectDatabase{.owners = {{"1/2", 1, 2}}}.Write(InSandbox("Proje.MDB"));

    EXPECT_THAT(Findings(CheckId::IntersectingParcels), ElementsAre("1/2 #0", "1/A #1"));
    EXPECT_THAT(Findings(CheckId::TemporaryParcels), ElementsAre("1/A Geçici parsel #1"));
    for (const CheckId check : {CheckId::MissingLayers, CheckId::UndefinedQuality})
        EXPECT_THAT(Findings(check), IsEmpty()) << CaptionOf(check);

    Tick(engine, {CheckId::OwnerShares});
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(Found(), IsEmpty());
    EXPECT_THAT(messages.Take(), ElementsAre("1\tMalik pay kontrolü yapılamadı. Pay kontrolü bu projede kapalı."));
}

TEST_F(Checks, ASoundNeighbourhoodIsSoundInAnyCut)
{
    samples::WriteNeighbourhood(InSandbox("Mahalle.MVZ"), 80, samples::Faults::None);
    host.Open(InSandbox("Mahalle.MVZ"));
    // A window that cuts through parcels, a square of half a metre and a strip of no width must
    // not turn neighbours left outside into faults.
    for (const TDoubleRect& area :
         {kEverywhere, Window(33, 21, 70, 45), Window(20, 15, 0.5, 0.5), Window(90, 0, 0, 400)}) {
        engine.FillControlList();
        EXPECT_TRUE(engine.RunChecks(area));
        EXPECT_THAT(Found(), IsEmpty());
    }
}

TEST_F(Checks, BrokenRingsAreJudgedLikeAnyOther)
{
    Features objects{Point("", 0, 0), Point("", 5, 5)};
    // Five rings on each of five layers follow the two points, so "ADA" has handles 2 to 6 and
    // "PARSEL" 7 to 11. The rings are a crossed one, one with repeated corners, a line, a single
    // corner and an empty one.
    for (const char* layer : {"ADA", "PARSEL", "YAPI", "IRTIFAK", "PASIF_PARSEL"})
        for (const samples::Ring& ring : {samples::Ring{{0, 0}, {10, 10}, {10, 0}, {0, 10}},
                                          {{0, 0}, {0, 0}, {9, 0}, {9, 0}, {9, 9}, {0, 0}, {9, 0}, {9, 9}},
                                          {{1, 1}, {8, 8}},
                                          {{5, 5}},
                                          {}})
            objects.push_back(Outline(layer, ring.size() > 2 ? "%s%d|%" : "", ring));
    Open(DrawingOf(objects));

    engine.FillControlList();
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    // Only the empty rings go unchecked. Their handles are 6, 11, 16, 21 and 26, but the message
    // counts records from one and says 7, 12, 17, 22 and 27.
    EXPECT_THAT(messages.Take(), ElementsAre(testing::StartsWith("1\tMalik pay kontrolü yapılamadı."),
                                             "1\tGeometrisi olmayan 5 obje kontrol edilmedi (ADA tabakasında 1, "
                                             "PARSEL tabakasında 1, YAPI tabakasında 1, IRTIFAK tabakasında 1, "
                                             "PASIF_PARSEL tabakasında 1): 7. kayıt, 12. kayıt, 17. kayıt, "
                                             "22. kayıt, 27. kayıt"));
    // Crossed and repeated corners are judged, and so is the single corner with handle 5, whose
    // empty name matches that of the line before it. Further findings are allowed.
    EXPECT_THAT(Found(), testing::IsSupersetOf({"%s%d|% #7", "%s%d|% çift parsel #8", " çift ada #5"}));
}

} // namespace
} // namespace mv::test
