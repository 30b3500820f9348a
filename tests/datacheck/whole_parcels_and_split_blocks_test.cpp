// Buildings and easements over whole parcels, and blocks that a road strip has parted within one ring.
#include "data_check_test.h"

#include <fmt/core.h>

namespace mv::test {
namespace {

using testing::IsEmpty;

struct Case {
    const char* what;
    Features objects;
    Lines expected;
};

class WholeParcelsAndSplitBlocks : public DataCheckTest {
protected:
    // Opens a new drawing for each case, so handles start again at 0. The messages are taken once
    // at the end, and a message from any of the cases fails the test.
    void Expect(CheckId check, const std::vector<Case>& cases)
    {
        for (const Case& one : cases) {
            Open(DrawingOf(one.objects));
            EXPECT_EQ(Findings(check), one.expected) << CaptionOf(check) << ": " << one.what;
        }
        EXPECT_THAT(messages.Take(), IsEmpty());
    }
};

// Parcels "a", "b" and "c" side by side, 10 m square, as handles 0 to 2.
Features ThreeParcelsAnd(Feature subject)
{
    // The subject comes last and so gets handle 3, which the findings show as "#3".
    return {Plot("PARSEL", "a"), Plot("PARSEL", "b", 10), Plot("PARSEL", "c", 20), std::move(subject)};
}

TEST_F(WholeParcelsAndSplitBlocks, ASubjectCutsEveryParcelThatItCoversWithoutLyingInIt)
{
    for (const auto& [check, layer, kind] : {std::tuple(CheckId::BuildingsCuttingParcels, "YAPI", "yapı"),
                                             std::tuple(CheckId::EasementsCuttingParcels, "IRTIFAK", "irtifak")}) {
        // One line per subject, however many parcels it cuts.
        const Lines cuts{fmt::format("x {} parseli kesiyor #3", kind)};
        // The case within the tolerance runs from 9.98 to 20.02, so it passes parcel b by 2 cm on
        // either side and still counts as lying in it. Covering a parcel exactly is a cut only
        // because the subject goes on beyond it, as the 15 m one does by reaching 5 m into b.
        Expect(
            check,
            {{"over two whole parcels, astride their common edge", ThreeParcelsAnd(Plot(layer, "x", 0, 0, 20)),
              cuts},
             {"over all three parcels of a block", ThreeParcelsAnd(Plot(layer, "x", 0, 0, 30)), cuts},
             {"over a whole parcel and into the street", ThreeParcelsAnd(Plot(layer, "x", 20, -2, 12, 14)), cuts},
             {"over one whole parcel and part of the next", ThreeParcelsAnd(Plot(layer, "x", 0, 0, 15)), cuts},
             {"wholly inside a parcel", ThreeParcelsAnd(Plot(layer, "x", 12, 2, 5, 5)), {}},
             {"its parcel within the tolerance", ThreeParcelsAnd(Plot(layer, "x", 9.98, 0, 10.04)), {}},
             {"touching parcels along an edge", ThreeParcelsAnd(Plot(layer, "x", 30, 0, 5, 10)), {}}});
    }
}

// Two halves of 10 m by 10 m, 4 m apart, joined across the strip between them at half their height.
samples::Ring HalvesJoinedBy(double neck)
{
    // A neck of 0 puts low and high both at 5, so the ring runs across and comes back on the same
    // line. A neck of 0.2 gives 4.9 and 5.1.
    const double low = 5 - neck / 2;
    const double high = 5 + neck / 2;
    return {{0, 0},   {10, 0},  {10, low},  {14, low},  {14, 0},  {24, 0},
            {24, 10}, {14, 10}, {14, high}, {10, high}, {10, 10}, {0, 10}};
}

TEST_F(WholeParcelsAndSplitBlocks, ABlockThatARoadStripPartsWithinOneRingIsSplit)
{
    // The block is the only object and so has handle 0. It is named once, not once for each part.
    const Lines split{"7 nolu ada #0"};
    // A spur 4 m long and 3 cm wide on a whole block. Taking it away leaves one piece, so
    // narrowness alone must not count as a split.
    const samples::Ring strip = {{0, 0}, {10, 0}, {10, 5}, {14, 5}, {14, 5.03}, {10, 5.03}, {10, 10}, {0, 10}};
    const Feature twoRings{"ADA",
                           samples::MultiPolygon{samples::Rectangle(kEast, kNorth, 10, 10),
                                                 samples::Rectangle(kEast + 14, kNorth, 10, 10)},
                           "7"};
    // Necks of 1 cm and 20 cm lie on either side of the limit: the first leaves two blocks, the
    // second holds them together. The ring that touches itself passes (10, 10) twice, and its
    // squares share only that point. The U is one piece because its arms are joined by a base 5 m
    // deep.
    Expect(CheckId::BlockSplit,
           {{"a corridor there and back", {Outline("ADA", "7", HalvesJoinedBy(0))}, split},
            {"touching itself at a corner",
             {Outline("ADA", "7", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}})},
             split},
            {"a neck of 1 cm", {Outline("ADA", "7", HalvesJoinedBy(0.01))}, split},
            {"two rings", {twoRings}, split},
            {"a neck of 20 cm", {Outline("ADA", "7", HalvesJoinedBy(0.2))}, {}},
            {"a strip narrower than the tolerance hanging from it", {Outline("ADA", "7", strip)}, {}},
            {"a U",
             {Outline("ADA", "7", {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 5}, {10, 5}, {10, 20}, {0, 20}})},
             {}}});
}

} // namespace
} // namespace mv::test
