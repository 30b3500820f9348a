/*
 * Runs the check engine directly on small in-memory drawings and compares its three outputs: the
 * result of the run, the stored errors and the messages shown to the user. A true result needs
 * both an empty error list and a run that could look at what it was asked to, so many cases pair a
 * false result with an empty list. Most cases tick checks, run them over a window and then take
 * the messages, which empties them for the next step. Host calls are made to fail one at a time to
 * see what a run leaves behind. The last cases cover helpers beside the engine: finding a block,
 * clipping windows and loading options.
 */
#include "mvcontrol/datacheck/check_area.h"
#include "mvcontrol/datacheck/highlighter.h"
#include "mvcontrol/datacheck/tecviz_options.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/settings.h"
#include "mvcontrol/lib/tolerance.h"

#include "data_check_test.h"
#include "tests/support/failing_call.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Engine = DataCheckTest;

// The list tells captions apart by case, while a run ignores the case of A to Z alone. The two
// parcels overlap by 5 m, from 5 to 10, so a caption that is recognised must make the run fail.
TEST_F(Engine, ItemsAreFoundExactlyButRunWithAToZFolded)
{
    engine.FillControlList();
    EXPECT_EQ(engine.AddControlItem({.Caption = "Kesişen parseller"}), 20U);
    EXPECT_EQ(engine.FindControlItem("Eksik tabakalar"), 18U);
    EXPECT_EQ(engine.FindControlItem("kesişen parseller"), std::nullopt);

    Open(DrawingOf({Plot("PARSEL", "1"), Plot("PARSEL", "2", 5)}));
    engine.ClearControlItems();
    // With nothing ticked the run succeeds despite the overlap, which shows that the next true
    // result means an unrecognised caption and not a clean drawing.
    EXPECT_TRUE(engine.RunChecks(kEverywhere));
    engine.AddControlItem({.Caption = "KESIŞEN PARSELLER"});
    EXPECT_TRUE(engine.RunChecks(kEverywhere));
    // Here "I" folds to "i" and "ş" is already small, so the caption matches. The capital "Ş"
    // above lies outside A to Z and stays different. The error carries the catalogue's spelling,
    // not the one typed in.
    engine.AddControlItem({.Caption = "KESIşEN PARSELLER"});
    ASSERT_FALSE(engine.RunChecks(kEverywhere));
    const TVKBaseError& error = engine.Errors().back();
    EXPECT_EQ(std::tuple(error.Category, error.Name, error.Code), std::tuple("Kesişen parseller", "2", 102));
}

TEST(Catalogue, NamesEachCheckByAnIdOfItsOwn)
{
    // Comparing addresses, not captions, catches two entries with the same id: a lookup by id
    // returns one entry, so the other would fail.
    for (const CatalogueEntry& entry : Catalogue())
        EXPECT_EQ(&CatalogueEntryOf(entry.id), &entry) << entry.caption();
    EXPECT_EQ(CaptionOf(CheckId::OwnerShares), "Malik pay kontrolü");
}

// The drawing is opened without the land registry layers and has no owner database, so the full
// engine could not return true here. The base engine does, because it passes over checks it does
// not have instead of counting them as failed or incomplete.
TEST_F(Engine, TheBaseEngineSkipsTheChecksThatItLacks)
{
    Open({{Plot("PARSEL", "1/A"), Point("1", 5, 5, "TASLAK")}});
    TBaseVeriKontrol base;
    Tick(base,
         {CheckId::TemporaryParcels, CheckId::OwnerShares, CheckId::MissingLayers, CheckId::UndefinedQuality});
    EXPECT_TRUE(base.RunChecks(kEverywhere));
    Tick(base, {CheckId::CornersHavePoints, CheckId::TemporaryParcels});
    EXPECT_FALSE(base.RunChecks(kEverywhere));
    // One error for the parcel, not one for each of its four corners, and nothing from the skipped
    // check ticked beside it.
    EXPECT_EQ(base.Errors().size(), 1U);
}

// An exception leaves the run, yet the findings stored before it stay readable. The handles count
// from 0 in drawing order, so the block is 0 and the parcels are 1 and 2. The tolerance, the
// status line and the wait cursor must be restored on this path as well as on a normal return.
TEST_F(Engine, AFailureEndsTheRunAndPutsEverythingBack)
{
    Open(DrawingOf({Plot("ADA", "7"), Plot("PARSEL", "1"), Plot("PARSEL", "2", 5)}));
    Tick(engine, {CheckId::IntersectingParcels, CheckId::BlockSplit, CheckId::CornersHavePoints});
    FailNextCall("GetParts");
    EXPECT_THROW(engine.RunChecks(kEverywhere), Error);
    EXPECT_THAT(Found(), ElementsAre("1 #1", "2 #2"));
    EXPECT_EQ(GetEpsilon(), 0.0001);
    EXPECT_EQ(user.status, "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Engine, ACaughtFailureIsShownAndNeverPassesForSuccess)
{
    // Two parcels fill the 20 m block exactly, side by side, so none of the three checks has
    // anything to find and a false result can only come from the failed call.
    Open(DrawingOf({Plot("ADA", "7", 0, 0, 20), Plot("PARSEL", "1"), Plot("PARSEL", "2", 10)}));
    for (const auto& [check, call, context] :
         {std::tuple(CheckId::IntersectingParcels, "NewPolygonOperation",
                     "Kesişen alanları bulma işleminde hata: "),
          std::tuple(CheckId::SharedEdges, "IsSegmentOnBoundary", "ParselKenariEnaz2AlandaKontrol"),
          std::tuple(CheckId::RoadFrontage, "ContainsPoint", "YolaCephesiOlmayanParselKontrol")}) {
        Tick(engine, {check});
        FailNextCall(call);
        EXPECT_FALSE(engine.RunChecks(kEverywhere));
        EXPECT_THAT(Found(), IsEmpty());
        EXPECT_THAT(messages.Take(), ElementsAre("2\t" + std::string(context) + " arıza"));
        // The arranged failure is used up by one call, so the same ticks now give a clean run;
        // nothing of the failure may stick to the engine.
        EXPECT_TRUE(engine.RunChecks(kEverywhere));
    }

    // A failure on one object does not end the check: parcel 2 is still judged and reported.
    Open(DrawingOf({Plot("ADA", "7"), Plot("PARSEL", "1", 1, 1, 2, 2), Plot("PARSEL", "2", 5, 5, 2, 2)}));
    FailNextCall("ContainsPoint");
    EXPECT_THAT(Findings(CheckId::RoadFrontage), ElementsAre("2 #2"));
}

// A NULL geometry and an empty one lie nowhere, so no scan of an area finds them: the run names them once, of the
// layers that its checks read, and is incomplete.
TEST_F(Engine, ObjectsWithoutGeometryAreToldOnceByTheRunsThatWouldReadThem)
{
    const auto nowhere = [](std::string layer, std::string name) {
        return Feature{layer, std::monostate(), name, layer.substr(0, 6)};
    };
    // Six parcels lie nowhere: the unnamed one, a, b, d and e without geometry, and c with an
    // empty ring. The unnamed one is the fourth object, hence "4. kayıt". At most five names are
    // listed before the dots, so adding the block pushes d out. The building is not counted, as no
    // ticked check reads its layer.
    Open(DrawingOf({nowhere("ADA", "7"), Plot("PARSEL", "1"), Plot("PARSEL", "2", 10), nowhere("PARSEL", ""),
                    nowhere("PARSEL", "a"), nowhere("PARSEL", "b"), Outline("PARSEL", "c", {}),
                    nowhere("PARSEL", "d"), nowhere("PARSEL", "e"), nowhere("YAPI", "y")}));
    for (const auto& [checks, told] :
         {std::pair(
              std::vector{CheckId::IntersectingParcels},
              Lines{
                  "1\tGeometrisi olmayan 6 obje kontrol edilmedi (PARSEL tabakasında 6): 4. kayıt, a, b, c, d …"}),
          {{CheckId::DeedTotals, CheckId::ComputedTotals},
           {"1\tGeometrisi olmayan 7 obje kontrol edilmedi (ADA tabakasında 1, PARSEL tabakasında 6): 7, 4. "
            "kayıt, a, b, c …",
            "1\tKontrol alanında ada yok; hiçbir şey kontrol edilmedi."}},
          {{CheckId::MissingLayers}, {}}}) {
        Tick(engine, checks);
        EXPECT_EQ(engine.RunChecks(kEverywhere), told.empty() && engine.Errors().empty());
        EXPECT_EQ(messages.Take(), told) << CaptionOf(checks.front());
    }

    Open(DrawingOf({nowhere("PARSEL", "101/5")}));
    Tick(engine, {CheckId::IntersectingParcels});
    EXPECT_FALSE(engine.RunChecks(Ask(MorvatApi(), &IMorvat::GetDrawingExtent)));
    EXPECT_THAT(messages.Take(),
                ElementsAre("1\tGeometrisi olmayan 1 obje kontrol edilmedi (PARSEL tabakasında 1): 101/5",
                            "1\tKontrol alanında parsel yok; hiçbir şey kontrol edilmedi."));
}

// "No error" is for a run that looked at something, and a parcel that no block holds is not looked at by the
// checks of blocks: each is told once, whichever of those checks run.
TEST_F(Engine, ARunSaysWhatItHadNothingToLookAt)
{
    // The block spans 0 to 20, so x at 30 and y at 50 lie outside it. Six block checks are ticked,
    // and the two are still told in a single message.
    samples::DrawingFile drawing =
        DrawingOf({Plot("ADA", "7", 0, 0, 20, 10), Plot("PARSEL", "1", 0, 0), Plot("PARSEL", "2", 10, 0),
                   Plot("PARSEL", "x", 30, 0), Plot("PARSEL", "y", 50, 0), Plot("YAPI", "b", 2, 2, 2, 2)});
    Open(drawing);
    Tick(engine, {CheckId::DeedTotals, CheckId::ComputedTotals, CheckId::ParcelsCrossingBlock,
                  CheckId::SharedEdges, CheckId::RoadFrontage, CheckId::BlockSplit});
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(Found(), IsEmpty());
    EXPECT_THAT(messages.Take(),
                ElementsAre("1\tHiçbir adanın içinde olmayan 2 parsel ada kontrollerine girmedi: x, y"));

    // The second window spans 42 to 47 east, in the gap between x, which ends at 40, and y, which
    // starts at 50: being inside the drawing's extent is not enough. Each kind that the ticked
    // checks wanted is named once.
    for (const auto& [checks, area, told] :
         {std::tuple(std::vector{CheckId::IntersectingParcels}, Window(100, 0, 10, 10), "parsel"),
          {{CheckId::IntersectingParcels, CheckId::BuildingsCuttingParcels, CheckId::PointsOnCorners},
           Window(42, 2, 5, 5),
           "parsel, yapı, nokta"},
          {{CheckId::UndefinedQuality}, Window(100, 0, 10, 10), "obje"}}) {
        Tick(engine, checks);
        EXPECT_FALSE(engine.RunChecks(area));
        EXPECT_THAT(messages.Take(), ElementsAre("1\tKontrol alanında " + std::string(told) +
                                                 " yok; hiçbir şey kontrol edilmedi."));
    }
    Tick(engine, {CheckId::IntersectingParcels, CheckId::BuildingsCuttingParcels});
    EXPECT_TRUE(engine.RunChecks(Window(1, 1, 5, 5))) << "a building, and no parcel";
    Tick(engine, {CheckId::MissingLayers});
    EXPECT_TRUE(engine.RunChecks(Window(100, 0, 10, 10))) << "the layers, which every drawing has";
    EXPECT_THAT(messages.Take(), IsEmpty());
    // A missing layer is no sign that the objects' checks had anything to look at.
    std::erase_if(drawing.layers, [](const samples::Layer& layer) { return layer.name == "PASIF_YAPI"; });
    Open(drawing);
    Tick(engine, {CheckId::IntersectingParcels, CheckId::MissingLayers});
    EXPECT_FALSE(engine.RunChecks(Window(100, 0, 10, 10)));
    // Handle -1 stands for an error that belongs to no object.
    EXPECT_THAT(Found(), ElementsAre("PASIF_YAPI #-1"));
    EXPECT_THAT(messages.Take(), ElementsAre("1\tKontrol alanında parsel yok; hiçbir şey kontrol edilmedi."));
}

TEST_F(Engine, AnErrorShowsItsOwnObjectAndNoOther)
{
    Open({{Plot("PARSEL", "1"), Point("", 3, 3, "TASLAK")}});
    Tick(engine, {CheckId::CornersHavePoints, CheckId::MissingLayers, CheckId::UndefinedQuality});
    engine.RunChecks(kEverywhere);
    const auto shows = [&](const TVKBaseError& error) {
        // Cleared before each call, so that a highlight left by an earlier error cannot pass for
        // this one.
        user.highlighted.reset();
        error.ShowObject();
        return user.highlighted.has_value();
    };
    const ErrorList& errors = engine.Errors();
    EXPECT_FALSE(shows(errors.front())) << "without a highlighter";
    AcquireHighlighter();
    EXPECT_TRUE(shows(errors.front()));
    EXPECT_FALSE(shows(errors[1])) << "a missing layer";
    EXPECT_TRUE(shows(errors.back())) << "an object without a name";

    // The new drawing also has an object with handle 0, the handle of the first error. A handle
    // alone is therefore not enough: the old error must notice that its own object is gone and not
    // show parcel 99.
    Open({{Plot("PARSEL", "99")}});
    EXPECT_FALSE(shows(errors.front()));
    EXPECT_FALSE(shows(errors.back()));
}

TEST_F(Engine, TheApplicationsBlockIsFoundByNameAndMarked)
{
    // Only the block at 20 may answer to "7A": the one at 50 has the same name but is on a passive
    // layer. The block named "?" is a trap for letters that turn into a question mark in a narrow
    // code page; "Ω" must reach its own block at 90, and "Ж" none.
    Open(DrawingOf({Plot("PASIF_ADA", "7a", 50), Plot("ADA", "8"), Plot("IMAR_ADA", "7a", 20),
                    Plot("ADA", "?", 70), Plot("ADA", "Ω", 90)}));
    const TLayerSet blocks = engine.GetBlockLayers(LayerKind::Active);
    EXPECT_EQ(FindApplicationBlock("7A", blocks), Window(20, 0, 10, 10));
    EXPECT_EQ(FindApplicationBlock("9", blocks), std::nullopt);
    EXPECT_EQ(FindApplicationBlock("Ω", blocks), Window(90, 0, 10, 10));
    EXPECT_EQ(FindApplicationBlock("Ж", blocks), std::nullopt);
    // One mark for each of the two blocks found; the failed searches add none.
    EXPECT_EQ(user.marked.size(), 2U);
}

// A null window sets no limit, so the other one comes back whole. An empty result has two
// meanings, windows that do not meet and no window at all, and a caller that needs to tell them
// apart must look at its arguments.
TEST_F(Engine, ClipsWindows)
{
    const TDoubleRect a{0, 0, 10, 10};
    const TDoubleRect b{5, 5, 20, 20};
    const TDoubleRect far{20, 20, 30, 30};
    EXPECT_EQ(ClipRect(&a, &b), (TDoubleRect{5, 5, 10, 10}));
    EXPECT_EQ(ClipRect(&a, &far), std::nullopt);
    EXPECT_EQ(ClipRect(nullptr, &b), b);
    EXPECT_EQ(ClipRect(nullptr, nullptr), std::nullopt);
}

TEST_F(Engine, LoadsTheTecvizOptions)
{
    EXPECT_EQ(LoadTecvizOptions().Olcek, 1000);
    // A number grouped with a blank is still read as 5000, and the next load sees it, so options
    // are not kept from the first load.
    CreateSettingsIni("Rolvex\\TecvizOpt").WriteString("Tecviz", "Olcek", "5 000");
    EXPECT_EQ(LoadTecvizOptions().Olcek, 5000);
    EXPECT_TRUE(LoadTecvizOptions().TecvizDisiDengele);
}

} // namespace
} // namespace mv::test
