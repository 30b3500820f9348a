/*
 * Runs the slope check (command 5) and the profile (command 6) over small terrains of triangles
 * whose results can be worked out by hand. Most tests build a drawing, let a host play a script on
 * it, and compare the messages and the objects that the saved file has gained. Two tests call the
 * module's own functions instead, where they need a host that withholds an interface or fails a
 * call. Distances are in metres from the origin of the samples, east before north, while TGeoPoint
 * takes north first and needs kNorth and kEast added.
 */
#include "drawings.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/tools/profile_analyzer.h"
#include "mvcontrol/tools/profile_drawing.h"
#include "mvcontrol/tools/terrain.h"
#include "tests/support/failing_call.h"

#include <numbers>

namespace mv::test {
namespace {

using namespace samples;
using namespace testing;
using testing::IsEmpty;

// Square cells of 10 m from the origin, each cut from south-west to north-east.
DrawingFile Terrain(int columns, int rows, const std::function<double(double east, double north)>& height)
{
    const auto ground = [&](int column, int row) {
        return At(column * 10, row * 10, height(column * 10, row * 10));
    };
    DrawingFile drawing;
    // The order of the triangles matters to tests that pick them by index: row by row from the
    // south, west to east, two for each cell, the south-eastern one first. In a single row, cell 1
    // is therefore objects 2 and 3.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (const Position& corner : {ground(column + 1, row), ground(column, row + 1)})
                drawing.objects.push_back(
                    Triangle("UCGEN", ground(column, row), corner, ground(column + 1, row + 1)));
    return drawing;
}

// Level but for a rise of 2 m between 10 and 20 m east.
DrawingFile Ramp()
{
    // The corners at 0 and 10 m get 1100 and those at 20 and 30 m get 1102, so the middle cell
    // rises by 20 %. The terrain is six triangles, 30 m by 10 m.
    return Terrain(3, 1, [](double east, double) { return east < 15 ? 1100 : 1102; });
}

Feature Road(std::vector<Position> vertices, std::string layer = "YOL_ORTA")
{
    return {std::move(layer), Path{std::move(vertices)}};
}

// Both members describe the latest Run only, so a test that runs several scripts must check each
// before the next.
class Roads : public Test {
protected:
    // Plays the script and saves. Returns what was added to the drawing, as it is after opening again.
    Lines Run(const DrawingFile& drawing, const std::string& script)
    {
        // The file is written anew each time, so that nothing of an earlier run in the same test
        // is left in it.
        drawing.Write(InSandbox("Yol.MVZ"));
        messages = Play("Yol.MVZ", script + "\nsave").Of("message");
        // Empty directories may stay behind, but a file left under tmp fails the test.
        for (const auto& left : std::filesystem::recursive_directory_iterator(InSandbox("tmp")))
            EXPECT_TRUE(left.is_directory()) << left.path();
        saved = Saved("Yol.MVZ");
        // The objects written come first, so their number is where the added ones begin.
        return Contents(saved, static_cast<Handle>(drawing.objects.size()));
    }

    // Needs a Run before it that left at least one object, as the index would otherwise fall below
    // zero.
    const host::Object& Last() const { return saved[saved.Count() - 1]; }

    Lines messages;
    host::Drawing saved;
};

using SlopeCheck = Roads;

// At 4 m north the road crosses the diagonal of the steep cell at 14 m east, hence two marks, 10
// to 14 and 14 to 20. The ground there is 1100.8, which single precision holds as about
// 1100.80005, so the first piece reads 20,001 % and the second 19,999 %.
TEST_F(SlopeCheck, MarksAndLabelsWhatIsTooSteep)
{
    UseTurkishLocale();
    DrawingFile drawing = Ramp();
    // With this item the label is 10 high and 10 m off the road; the test of a road running north,
    // which lacks it, finds its labels 5 m off.
    drawing.items = {{"SCALE", "2"}};
    drawing.layers = {{"SORUNLU_YOL", 0xFF}};
    // The road is drawn from east to west, yet the marks run from west to east. Its repeated
    // vertex makes a stretch of no length, which must give neither a mark nor an error. The layer
    // has a suffix to show that the filter takes it, while KALDIRIM crosses the same ramp
    // unmarked.
    drawing.objects.push_back(Road({At(45, 4), At(25, 4), At(25, 4), At(-5, 4)}, "YOL_ORTA_2"));
    drawing.objects.push_back(Road({At(0, 8), At(30, 8)}, "KALDIRIM"));
    // Two corners coincide, so this triangle has no area; the road passes through it at 22 m east
    // and must not be cut or marked there.
    drawing.objects.push_back(Triangle("UCGEN", At(22, 2, 1102), At(22, 6, 1102), At(22, 6, 1102)));

    EXPECT_THAT(Run(drawing, "command 5\nclick Tamam"),
                ElementsAre("SORUNLU_YOL 10,4 14,4", "SORUNLU_YOLTEXT 20,001 12,14", "SORUNLU_YOL 14,4 20,4",
                            "SORUNLU_YOLTEXT 19,999 17,14"));
    // The road spans -5 to 45 m and the terrain 0 to 30 m, which leaves 5 + 15 = 20 m uncovered.
    // The decimal commas come from the Turkish locale.
    EXPECT_THAT(messages, ElementsAre("1\tYol kontrolü tamamlandı. 50,00 m yolun 20,00 m'si arazi modelinin "
                                      "dışında kaldı; orada eğim kontrol edilemedi."));
    EXPECT_EQ(Last().inscription->height, 10);
    EXPECT_EQ(Last().inscription->angle, 0);
    // The object before the last label is the second mark; its upper end must lie at the height of
    // the ground.
    EXPECT_EQ(saved[saved.Count() - 2].shape->vertices.back().Z, 1102);
    // The layer was in the drawing already: it keeps its colour and gains the emphasis and the
    // width.
    EXPECT_EQ(saved.Layers()[0], (host::LayerLook{.color = 0xFF, .emphasised = true, .lineWidth = 3}));
}

TEST_F(SlopeCheck, FollowsARoadThatRunsNorthOrSouth)
{
    DrawingFile drawing = Terrain(1, 3, [](double, double north) { return north < 15 ? 1100 : 1102; });
    // Puts the northern triangles first, so that the result cannot depend on the order in which
    // the terrain is stored.
    std::ranges::rotate(drawing.objects, drawing.objects.begin() + 3);
    drawing.objects.push_back({.layer = "YOL_ORTA", .geometry = Path{{At(5, 29), At(5, 1)}}, .type = 2});

    EXPECT_THAT(Run(drawing, "command 5\nclick Tamam"),
                ElementsAre("SORUNLU_YOL 5,10 5,15", "SORUNLU_YOLTEXT 20.000 0,12.5", "SORUNLU_YOL 5,15 5,20",
                            "SORUNLU_YOLTEXT 20.000 0,17.5"));
    // The label turns with the road, so its offset of 5 m goes west, from 5 to 0 m east.
    EXPECT_NEAR(Last().inscription->angle, std::numbers::pi / 2, 1e-6);
}

// The end message says how much road lay over no terrain, or that no road was found; the plain message means that
// every stretch was judged. The ramp lies between 10 and 20 m east.
TEST_F(SlopeCheck, SaysWhatItCouldNotCheck)
{
    const std::string done = "Yol kontrolü tamamlandı.";
    const std::string noRoad =
        "1\t" + done + " \"YOL_ORTA*\" süzgecine uyan yol bulunamadı; hiçbir yol kontrol edilmedi.";
    const auto beyond = [&](const char* length, const char* beyondTerrain) {
        return fmt::format("1\t{} {} m yolun {} m'si arazi modelinin dışında kaldı; orada eğim kontrol edilemedi.",
                           done, length, beyondTerrain);
    };
    const auto ramp = [](std::vector<Feature> more) {
        DrawingFile drawing = Ramp();
        drawing.objects.insert(drawing.objects.end(), more.begin(), more.end());
        return drawing;
    };
    // Takes out both triangles of the middle cell, the steep one. Of the road's 28 m, 10 m then
    // lie over nothing and the other 18 m are level.
    DrawingFile gap = ramp({Road({At(1, 5), At(29, 5)})});
    gap.objects.erase(gap.objects.begin() + 2, gap.objects.begin() + 4);

    const struct {
        const char* name;
        DrawingFile drawing;
        std::string message;
        bool marked;
    } cases[] = {{"on the terrain", ramp({Road({At(1, 5), At(29, 5)})}), "0\t" + done, true},
                 {"beyond both ends", ramp({Road({At(-10, 5), At(40, 5)})}), beyond("50.00", "20.00"), true},
                 {"a road beyond it",
                  ramp({Road({At(1, 5), At(29, 5)}), Road({At(40, 5), At(60, 5), At(60, 25)})}),
                  beyond("68.00", "40.00"), true},
                 // The two heights either side of it are 2 m apart, which nothing of the terrain says.
                 {"a gap in it", gap, beyond("28.00", "10.00"), false},
                 {"no such layer", ramp({Road({At(1, 5), At(29, 5)}, "KALDIRIM")}), noRoad, false},
                 {"no road on the layer", ramp({{"YOL_ORTA", At(5, 5)}}), noRoad, false}};
    for (const auto& [name, drawing, message, marked] : cases) {
        const Lines added = Run(drawing, "command 5\nclick Tamam");
        EXPECT_THAT(messages, ElementsAre(message)) << name;
        // A road at 5 m north crosses the ramp's diagonal at 15 m east, which makes two marks and
        // two labels.
        EXPECT_EQ(added.size(), marked ? 4U : 0U) << name;
    }
}

// No scan of a window returns them, so nothing else would say that they were passed over.
TEST_F(SlopeCheck, NamesTheRoadsAndTrianglesWithoutGeometry)
{
    const std::string done = "1\tYol kontrolü tamamlandı. ";
    const Feature nowhere{.layer = "YOL_ORTA", .name = "Ana yol", .type = 7};
    const Feature unnamed{.layer = "YOL_ORTA_2", .type = 2};
    const Feature flat{.layer = "UCGEN", .type = 12};
    const auto ramp = [](std::vector<Feature> more) {
        // The ramp takes records 1 to 6, so the first object passed in is record 7. That is where
        // the numbers in the messages come from: in the first case the unnamed road is third after
        // the ramp, record 9.
        DrawingFile drawing = Ramp();
        drawing.objects.insert(drawing.objects.end(), more.begin(), more.end());
        return drawing;
    };
    const Feature road = Road({At(1, 5), At(29, 5)});
    // Objects with a name are listed by it, others by record number, roads before triangles. The
    // list stops after five: of six triangles the last, record 13, becomes an ellipsis. Without
    // any road, the triangles go unmentioned.
    const struct {
        const char* name;
        DrawingFile drawing;
        std::string message;
        bool marked;
    } cases[] = {
        {"roads", ramp({nowhere, road, unnamed}),
         done + "Geometrisi olmayan 2 obje kontrol edilmedi (YOL_ORTA tabakasında 1, YOL_ORTA_2 tabakasında 1): "
                "Ana yol, 9. kayıt",
         true},
        {"only such roads", ramp({nowhere}),
         done + "Geometrisi olmayan 1 obje kontrol edilmedi (YOL_ORTA tabakasında 1): Ana yol", false},
        {"triangles", ramp({flat, road, flat, flat, flat, flat, flat}),
         done + "Geometrisi olmayan 6 obje kontrol edilmedi (UCGEN tabakasında 6): 7. kayıt, 9. kayıt, 10. kayıt, "
                "11. kayıt, "
                "12. kayıt …",
         true},
        {"both, and a road beyond the terrain", ramp({Road({At(-10, 5), At(40, 5)}), flat, nowhere}),
         done + "50,00 m yolun 20,00 m'si arazi modelinin dışında kaldı; orada eğim kontrol edilemedi. "
                "Geometrisi olmayan 2 obje kontrol edilmedi (YOL_ORTA tabakasında 1, UCGEN tabakasında 1): Ana "
                "yol, 8. kayıt",
         true},
        {"no road to check on their terrain", ramp({flat}),
         "1\tYol kontrolü tamamlandı. \"YOL_ORTA*\" süzgecine uyan yol bulunamadı; hiçbir yol kontrol edilmedi.",
         false}};
    UseTurkishLocale();
    for (const auto& [name, drawing, message, marked] : cases) {
        const Lines added = Run(drawing, "command 5\nclick Tamam");
        EXPECT_THAT(messages, ElementsAre(message)) << name;
        EXPECT_EQ(added.size(), marked ? 4U : 0U) << name;
    }
}

TEST_F(SlopeCheck, TakesItsLimitAndLayersFromTheDialog)
{
    // The ground rises by 1 m over 12.5 m to the east, exactly 8 %, which the default limit still
    // allows.
    const DrawingFile drawing{{Triangle("UCGEN", At(0, 0, 100), At(12.5, 0, 101), At(0, 10, 100)),
                               Road({At(0, 1), At(6.25, 1)}, "EKSEN")}};
    const std::string roads = "command 5\nset \"Yol Orta Tabaka Süzgeci\" EK*\n";
    // The limit is entered as a ratio, 0.079 for 7.9 %, while labels show per cent.
    const std::string lower = "set \"Maksimum Eğim\" 0.079\n";

    EXPECT_THAT(Run(drawing, roads + "click Tamam"), IsEmpty());
    // The default filter does not take EKSEN, so even the lower limit marks nothing and only the
    // end message appears.
    EXPECT_THAT(Run(drawing, "command 5\n" + lower + "click Tamam"), IsEmpty());
    EXPECT_THAT(messages, SizeIs(1));
    EXPECT_THAT(Run(drawing, roads + lower + "click İptal"), IsEmpty());
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(Run(drawing, roads + lower +
                                 "set \"Sonuç Yol Tabakası\" DİK\nset \"Sonuç Yol Eğim Yazı Tabakası\" EĞİM\n"
                                 "set \"Sonuç Yol Eğim Yazı Boyu\" 2\nclick Tamam"),
                ElementsAre("DİK 0,1 6.25,1", "EĞİM 8.000 3.125,3"));
}

// Heights are single precision: at 1,100 m one step of it is 2^-13 m. Between two level patches of terrain, over a
// ramp, the road falls short of 12.5 m by so much that the limit of 8 % allows a rise of 1 m and half a step.
TEST_F(SlopeCheck, AllowsOneRoundingStepOfTheHeightsAndNoMore)
{
    constexpr double kStep = 0x1p-13;
    // The bare limit gives 8 % of this length, 1 m less half a step. One step of tolerance raises
    // that to 1 m and half a step, so a rise of 1 m passes and a rise of 1 m and one step, 8.001
    // %, does not.
    constexpr double kGap = 12.5 - 6.25 * kStep;
    for (const int steps : {0, 1}) {
        const double end = 1101 + steps * kStep;
        // The middle triangle narrows to a point exactly on the road, so the ramp is crossed in
        // one piece and the mark is a single line.
        DrawingFile drawing{{Triangle("UCGEN", At(-3, -3, 1100), At(1, -3, 1100), At(1, 3, 1100)),
                             Triangle("UCGEN", At(1, -3, 1100), At(1, 3, 1100), At(1 + kGap, 0, end)),
                             Triangle("UCGEN", At(1 + kGap, -3, end), At(1 + kGap, 3, end), At(5 + kGap, 3, end)),
                             Road({At(0, 0), At(2 + kGap, 0)})}};
        const Lines marks = Run(drawing, "command 5\nclick Tamam");
        if (steps == 0)
            EXPECT_THAT(marks, IsEmpty());
        else
            EXPECT_THAT(marks, ElementsAre("SORUNLU_YOL 1,0 13.499,0", StartsWith("SORUNLU_YOLTEXT 8.001 ")));
    }
}

// The roads rise by 7 %, high up on a plane and low down across a hillside, and all but hit a triangle's corner.
// Northward the ground rises by 9 % and 28 %, and there a road that all but hits the corners is marked.
TEST_F(SlopeCheck, RaisesNoFalseAlarmNearCorners)
{
    // The miss distance grows in steps of missStep, up to 3 mm on the high plane and 0.3 mm on the
    // hillside. Pieces cut off near a corner are that short, and at 1,100 m one rounding step of
    // 0.12 mm over 1 mm would read as 12 %.
    const struct {
        double height, crossSlope, missStep;
    } cases[] = {{1100, 0.06, 1e-5}, {5, 0.3, 1e-6}};
    for (const auto& place : cases) {
        DrawingFile drawing = Terrain(4, 4, [&](double east, double north) {
            return place.height + 0.07 * (0.8 * east + 0.6 * north) +
                   place.crossSlope * (0.8 * north - 0.6 * east);
        });
        // The middle road of the 601 passes exactly through the corner at 20,20, the others to
        // either side of it.
        for (int i = -300; i <= 300; ++i)
            drawing.objects.push_back(Road({At(4 + i * place.missStep, 8), At(36 + i * place.missStep, 32)}));
        EXPECT_THAT(Run(drawing, "command 5\nclick Tamam"), IsEmpty()) << place.height;

        // Makes sure that the tolerance near corners does not hide a real slope. The earlier roads
        // are still in the drawing and must stay unmarked.
        drawing.objects.push_back(Road({At(10 + place.missStep, 1), At(10 + place.missStep, 39)}));
        EXPECT_THAT(Run(drawing, "command 5\nclick Tamam"),
                    AllOf(Contains(StartsWith("SORUNLU_YOL 10,")),
                          Each(AnyOf(StartsWith("SORUNLU_YOL 10,"), StartsWith("SORUNLU_YOLTEXT ")))))
            << place.height;
    }
}

using Analyzer = ModuleTest;

TEST_F(Analyzer, AsksTheHostWhenThereIsNoReader)
{
    Open(Ramp());
    host.Withhold(IMorvatReferenceZReader::kName);
    ProfileAnalyzer analyzer;
    analyzer.SetParams({.CheckSlope = false});
    Pline profile;
    // The line runs west from 22 m and leaves the terrain at 0. Samples fall where it meets
    // triangle edges, at 20, 15, 10, 5 and 0 m east, and none beyond. In the profile X is the
    // height and Y the distance from the start.
    analyzer.AnalyseSegment({kNorth + 5, kEast + 22}, {kNorth + 5, kEast - 5}, profile);

    Lines samples;
    for (const TGeoPoint3D& vertex : profile.Vertices())
        samples.push_back(fmt::format("{:g} at {:g}", vertex.X, vertex.Y));
    EXPECT_THAT(samples,
                ElementsAre("1102 at 0", "1102 at 2", "1101 at 7", "1100 at 12", "1100 at 17", "1100 at 22"));
    // Reading heights must leave the drawing untouched.
    EXPECT_FALSE(host.CurrentDrawing().Modified());
}

std::string Pick(double east, double north)
{
    // A script's pick takes east first, the opposite of TGeoPoint. The word pick without numbers
    // ends or cancels the picking.
    return fmt::format("pick {} {}\n", kEast + east, kNorth + north);
}

using Profile = Roads;

TEST_F(Profile, IsPlacedWithALeaderToItsLine)
{
    // Heights are drawn tenfold above the lowest, 1100: the start, at 1101.5, stands 15 m above
    // the base line, from 50 to 65. The line runs west but its profile is drawn to the east.
    EXPECT_THAT(Run(Ramp(), "command 6\nset \"Düşey Ölçek\" 100\nclick Tamam\n" + Pick(17.5, 5) + Pick(5, 5) +
                                Pick(100, 50) + "pick"),
                ElementsAre("PROF 100,50 112.5,50", "PROF_Z 0.00 100,65", "PROF 100,50 100,65",
                            "PROF 1101.500 100,66", "PROF_Z 100,65 102.5,60", "PROF_Z 2.50 102.5,60",
                            "PROF 102.5,50 102.5,60", "PROF 1101.000 102.5,61", "PROF_Z 102.5,60 107.5,50",
                            "PROF_Z 7.50 107.5,50", "PROF 107.5,50 107.5,50", "PROF 1100.000 107.5,51",
                            "PROF_Z 107.5,50 112.5,50", "PROF_REF 17.5,5 5,5", "PROF_REF 17.5,5 100,50"));
    ASSERT_THAT(saved.Blocks(), SizeIs(2));
    const host::Block& block = saved.Blocks()[0];
    EXPECT_THAT(block.name, MatchesRegex("PR0[0-9]{7}"));
    EXPECT_EQ(saved.Blocks()[1].name, "_" + block.name);
    // The drawn position is exaggerated, while Z keeps the true height.
    EXPECT_EQ(saved[block.members[1]].position.Z, 1101.5);
    EXPECT_EQ(saved[block.members[3]].inscription->height, 1.5);
    EXPECT_EQ(saved.Groups().at(saved[block.members[0]].group), "@PRO");
    // The last object is the leader, which stays outside the profile's group.
    EXPECT_EQ(Last().group, host::kNoGroup);
}

TEST_F(Profile, LiesOnItsLineUnlessTheUserPlacesIt)
{
    // The line is 50 m long (30 east, 40 north). It is drawn along itself first, then level from
    // its first point to 150,0, then level from the picked place. The second command does not set
    // Etkileşimli again, yet needs no third point.
    const std::string line = "click Tamam\n" + Pick(100, 0) + Pick(130, 40);
    EXPECT_THAT(Run(Ramp(), "command 6\nset Etkileşimli off\n" + line + "pick\n" +
                                "command 6\nset \"Noktalar Boyunca\" off\n" + line + "pick\n" +
                                "command 6\nset Etkileşimli on\n" + line + Pick(0, 80) + "pick"),
                ElementsAre("PROF 100,0 130,40", "PROF 100,0 150,0", "PROF 0,80 50,80"));
}

TEST_F(Profile, SurvivesCancelledAndRepeatedPicks)
{
    // The first line is abandoned when its place is asked for and the last after one point. The
    // one between has two equal points and still gives a profile, of no length.
    const std::string script = "command 6\nclick Tamam\n" + Pick(1, 5) + Pick(29, 5) + "pick\n" + Pick(12, 5) +
                               Pick(12, 5) + Pick(0, 50) + Pick(1, 1) + "pick";
    EXPECT_THAT(Run(Ramp(), script), ElementsAre("PROF 0,50 0,50", "PROF_REF 12,5 12,5", "PROF_REF 12,5 0,50"));

    // Another session's names do not clash with the saved ones.
    EXPECT_THAT(Play("Yol.MVZ", script + "\nsave").output, IsEmpty());
    EXPECT_THAT(Saved("Yol.MVZ").Blocks(), SizeIs(6));
}

// As the slope check does for roads, and only of a line that has none at all under it.
TEST_F(Profile, SaysWhenItsLineHasNoTerrainUnderIt)
{
    const Lines added =
        Run(Ramp(), "command 6\nset Etkileşimli off\nclick Tamam\n" + Pick(100, 50) + Pick(130, 50) + Pick(20, 5) +
                        Pick(40, 5) + Pick(1, 5) + Pick(29, 5) + "pick");
    EXPECT_THAT(added, Contains(StartsWith("PROF_Z")));
    EXPECT_EQ(added.front(), "PROF 100,50 130,50");
    // The first profile is one object, so the second begins right after it. Its line leaves the
    // terrain at 30 m and must not be reported.
    EXPECT_THAT(added[1], StartsWith("PROF 20,5 40,5"));
    ASSERT_THAT(saved.Blocks(), SizeIs(3));
    EXPECT_THAT(messages, ElementsAre("1\t" + saved.Blocks()[0].name +
                                      " profilinin çizgisi altında arazi modeli yok; yalnızca taban çizgisi "
                                      "çizildi."));
}

using ProfileDrawing = ModuleTest;

TEST_F(ProfileDrawing, LeavesNoGroupOpenWhenItFails)
{
    Open(Ramp());
    const TGeoPoint from{kNorth + 5, kEast + 1};
    const TGeoPoint to{kNorth + 5, kEast + 29};
    const ProfileLayers layers;
    // Armed just before the call, so that the failure strikes while the profile is being drawn.
    FailNextCall("AddObject");
    EXPECT_THROW(DrawProfile(from, to, SampleProfileLine(from, to), {1000, 100, 1.5}, layers), Error);

    // An ordinary object added afterwards would join a group that was still open.
    AddTwoPointObject(from, to, layers.frame);
    const host::Drawing& drawing = host.CurrentDrawing();
    EXPECT_EQ(drawing[drawing.Count() - 1].group, host::kNoGroup);
}

} // namespace
} // namespace mv::test
