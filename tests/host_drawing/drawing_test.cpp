/*
 * Checks an in-memory drawing against simpler reckonings. One test grows a drawing at random and
 * compares each search with a plain scan over the handles; the other follows a line into a block
 * and out again through a turned reference.
 */
#include "objects.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

namespace mv::test {
namespace {

using namespace host;
using testing::ElementsAre;

TEST(Drawing, FindsWhatTouchesAWindowWhileItGrows)
{
    Drawing drawing;
    for (const char* layer : {"A", "B", "C"})
        drawing.RequireLayer(layer);
    // The fixed seed repeats the same run of numbers, so a round that fails can be met again.
    std::mt19937 random(7);
    // Whole metres, so that many rectangles only touch.
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto somewhere = [&] { return TGeoPoint{1.0 * upTo(100), 1.0 * upTo(100)}; };

    // The drawing is kept from round to round, so objects are also added after searches have been
    // made, and some rounds add none.
    for (int round = 0; round < 200; ++round) {
        for (int i = upTo(30); i > 0; --i) {
            const TGeoPoint at = somewhere();
            drawing.Add(upTo(50) == 0 ? Object{.type = ObjectKind::Line}
                        : upTo(2)     ? PointAt(at.X, at.Y, upTo(3))
                                      : LineOf(at, {at.X + upTo(9), at.Y - upTo(9)}, upTo(3)));
        }
        const TDoubleRect window = Grown(PointAt(upTo(100), upTo(100)).extent, round % 10 == 0 ? 500 : upTo(15));
        // Without an area the scan below skips the window and asks for layer and type alone.
        const Query query{round % 7 == 0 ? nullptr : &window, upTo(2) ? TLayerSet{upTo(3)} : TLayerSet(),
                          upTo(2) ? ObjectTypes{ObjectKind::Line} : kEveryType};
        std::vector<Handle> expected;
        for (Handle handle = 0; handle < drawing.Count(); ++handle)
            if (const Object& object = drawing[handle];
                query.Wants(object.layer, object.type) && (!query.area || Meet(object.extent, window)))
                expected.push_back(handle);
        ASSERT_EQ(Found(drawing, query), expected) << round;
    }
}

TEST(Drawing, ABlockTakesItsObjectsOutAndAReferenceShowsThemTurned)
{
    Drawing drawing;
    const Handle point = drawing.Add(PointAt(0, 0));
    const std::vector members{drawing.Add(LineOf({0, 0}, {0, 10}))};
    // Asked for while the line still counts, so that an extent kept from before the block would
    // show below.
    drawing.Extent();
    drawing.DefineBlock("PR1", {kNorth, kEast}, members);
    EXPECT_THAT(Found(drawing), ElementsAre(point));
    EXPECT_EQ(drawing.Extent(), drawing[point].extent);

    const Handle reference =
        drawing.Add(Inscribed(ObjectKind::Block, {100, 200}, {.text = "PR1", .angle = std::numbers::pi / 2}));
    // Seen from the block's base, the line ends at (0, 10). A quarter turn makes that (10, 0), and
    // the reference's place adds (100, 200).
    const TGeoPoint3D end = drawing.Explode(drawing[reference]).at(0).shape->vertices.back();
    EXPECT_NEAR(end.X, kNorth + 110, 1e-9) << "what pointed east now points north";
    EXPECT_NEAR(end.Y, kEast + 200, 1e-9);
    EXPECT_NEAR(drawing.Extent().MaxX, kNorth + 110, 1e-9);

    EXPECT_THROW(drawing.DefineBlock("pr1", {}, std::vector{point}), Error);
    // PR2 is refused because of the reference among its members, so the next line finds no such
    // block.
    EXPECT_THROW(drawing.DefineBlock("PR2", {}, std::vector{point, reference}), Error);
    EXPECT_THROW(drawing.Add(Inscribed(ObjectKind::Block, {}, {.text = "PR2"})), Error);
    EXPECT_THAT(Found(drawing), ElementsAre(point, reference));
}

} // namespace
} // namespace mv::test
