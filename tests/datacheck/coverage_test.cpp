// Whether one area lies inside another, or partly, when what they have in common falls into several pieces.
#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/lib/tolerance.h"
#include "samples/project_database.h"

#include "../geolib/random_shapes.h"
#include "data_check_test.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two prongs that reach west across the line 10 m east of the corner, between 1 and 3 m and 7 and 9 m north.
Feature Fork(std::string layer, std::string name, double reach = 2)
{
    const double west = 10 - reach;
    return Outline(std::move(layer), std::move(name),
                   {{west, 1}, {14, 1}, {14, 9}, {west, 9}, {west, 7}, {12, 7}, {12, 3}, {west, 3}});
}

Feature Deed(Feature object, double area)
{
    object.deedArea = area;
    return object;
}

// The block of 10 m by 10 m without the two pieces that the fork takes from it.
Feature BesideTheFork(double deed)
{
    const samples::Ring corners{{0, 0},  {10, 0}, {10, 1}, {8, 1},  {8, 3},   {10, 3},
                                {10, 7}, {8, 7},  {8, 9},  {10, 9}, {10, 10}, {0, 10}};
    return Deed(Outline("PARSEL", "q", corners), deed);
}

class TwoPieces : public DataCheckTest {};

TEST_F(TwoPieces, CountInTheDataCheck)
{
    const Features forkInBlock{Deed(Plot("ADA", "7"), 100), BesideTheFork(60), Deed(Fork("PARSEL", "p"), 40)};
    // A slit of 5 mm in the block parts the parcel, whose nub of 10 by 20 cm lies beyond it: 0.04 m² in all.
    const Features slitAndNub{
        Deed(Outline("ADA", "7",
                     {{0, 0}, {4.9975, 0}, {4.9975, 4.1}, {5.0025, 4.1}, {5.0025, 0}, {10, 0}, {10, 10}, {0, 10}}),
             16),
        Deed(Outline("PARSEL", "p", {{3, 0}, {4, 0}, {4, -0.1}, {4.2, -0.1}, {4.2, 0}, {7, 0}, {7, 4}, {3, 4}}),
             16)};
    const struct {
        const char* what;
        CheckId check;
        Features objects;
        Lines expected;
    } cases[] = {
        {"a building across the parcel's edge twice",
         CheckId::BuildingsCuttingParcels,
         {Plot("PARSEL", "a"), Fork("YAPI", "x")},
         {"x yapı parseli kesiyor #1"}},
        {"an easement likewise",
         CheckId::EasementsCuttingParcels,
         {Plot("PARSEL", "a"), Fork("IRTIFAK", "x")},
         {"x irtifak parseli kesiyor #1"}},
        {"prongs no wider than the tolerance",
         CheckId::BuildingsCuttingParcels,
         {Plot("PARSEL", "a"), Fork("YAPI", "x", 0.04)},
         {}},
        {"a parcel reaching into its block twice",
         CheckId::ParcelsCrossingBlock,
         forkInBlock,
         {"7 Ada p parsel kesişiyor #2"}},
        {"its deed area in the block's total", CheckId::DeedTotals, forkInBlock, {}},
        {"and all of its area",
         CheckId::ComputedTotals,
         forkInBlock,
         {"7 Ada Hesap Alanı = 100.000 <> Parsel Top Hesap Alanı = 124.000 #0"}},
        {"inside in two pieces, within the tolerance", CheckId::DeedTotals, slitAndNub, {}},
        {"and so not across", CheckId::ParcelsCrossingBlock, slitAndNub, {}},
    };
    for (const auto& [what, check, objects, expected] : cases) {
        Open(DrawingOf(objects));
        EXPECT_EQ(Findings(check), expected) << what;
    }
    EXPECT_THAT(messages.Take(), IsEmpty());
}

// The old parcel and the new one made of it, which the boundary crosses twice.
TEST_F(TwoPieces, CountInTheExpropriation)
{
    samples::ProjectDatabase database{.parcels = {{"101/5", 2, 100}, {"101/5/A", 1, 100}}};
    database.Write(InSandbox("Uyg.MDB"));
    samples::DrawingFile drawing{.layers = samples::LandRegistryLayers()};
    for (const auto& [layer, key] : {std::pair("PASIF_PARSEL", "101/5"), std::pair("PARSEL", "101/5/A")}) {
        Feature parcel = Deed(Plot(layer, key), 100);
        parcel.code = "PARSEL";
        parcel.link = std::ssize(drawing.objects) + 1;
        drawing.objects.push_back(parcel);
    }
    drawing.objects.push_back(Fork("UYG_SINIR", ""));
    drawing.Write(InSandbox("Uyg.MVZ"));

    const HostRun run =
        Play("", "command 3\nset edAfterPrj \"" + InSandbox("Uyg.MVZ") + "\"\nclick Tamam\ndump TL\n");
    EXPECT_THAT(run.Of("row"),
                ElementsAre("0\t101/5\t100.00\t\t101/5/*\t100.00\t0.00000", "1\t\t\t\t101/5/A\t100.00\t"));
}

// Both tests, held against GEOS: inside when the pieces of A ∩ B that are wider than the tolerance have B's
// area within it, or when all that B has outside A is thinner; partly inside when some piece is left and B is not.
class CoverageAgainstGeos : public DataCheckTest, public RandomShapes {
protected:
    static Pline PlineOf(const Shape& shape)
    {
        Pline pline;
        Cast<IShapeHolder>(*pline)->SetShape(std::make_shared<const Shape>(shape));
        return pline;
    }

    static std::vector<const GEOSGeometry*> Polygons(const GEOSGeometry* collection)
    {
        std::vector<const GEOSGeometry*> polygons;
        for (int index = 0; index < GEOSGetNumGeometries(collection); ++index) {
            const GEOSGeometry* part = GEOSGetGeometryN(collection, index);
            if (const int type = GEOSGeomTypeId(part); type == GEOS_POLYGON)
                polygons.push_back(part);
            else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION)
                std::ranges::copy(Polygons(part), std::back_inserter(polygons));
        }
        return polygons;
    }
};

TEST_F(CoverageAgainstGeos, WholeAndPart)
{
    constexpr int kRounds = 1500;
    const ToleranceScope tolerance(kTolerance);
    std::map<std::pair<bool, bool>, int> seen;
    int inSeveralPieces = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        NewRound();
        const Shape a = RandomShape(true);
        const Shape b = RandomShape(true);
        const Geometry ofA = Polygon(a);
        const Geometry ofB = Polygon(b);
        if (AreaOf(ofB) < 1e-6)
            continue; // nothing to be inside
        const Geometry common(GEOSIntersection(ofA.get(), ofB.get()));
        std::vector<const GEOSGeometry*> pieces = Polygons(common.get());
        std::erase_if(pieces, [](const GEOSGeometry* piece) { return IsThin(piece); });
        double covered = 0;
        for (const GEOSGeometry* piece : pieces)
            covered += AreaOf(piece);
        const double outside = AreaOf(ofB) - covered;
        if (std::abs(std::abs(outside) - kTolerance) < 1e-6)
            continue; // rounding decides
        const bool allOfB = !pieces.empty() && IsThin(Geometry(GEOSDifference(ofB.get(), ofA.get())));
        const bool whole = allOfB || (!pieces.empty() && std::abs(outside) < kTolerance);
        const bool part = !pieces.empty() && !whole;

        const Pline first = PlineOf(a);
        const Pline second = PlineOf(b);
        ASSERT_EQ(PolygonCoversPolygon(first, second), whole);
        ASSERT_EQ(PolygonCoversPart(first, second), part);
        ++seen[{whole, part}];
        inSeveralPieces += part && pieces.size() > 1;
    }
    for (const auto& answers : {std::pair(false, false), std::pair(true, false), std::pair(false, true)})
        EXPECT_GT(seen[answers], kRounds / 20);
    EXPECT_GT(inSeveralPieces, kRounds / 50) << "too few overlaps in several pieces to tell";
}

} // namespace
} // namespace mv::test
