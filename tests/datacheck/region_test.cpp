// A picked region chooses what is judged, never the evidence about it: each check with its partner just beyond the
// region, and something unrelated further away.
#include "data_check_test.h"

#include <fmt/core.h>

namespace mv::test {
namespace {

struct Case {
    const char* what;
    const char* check; // its caption
    Features objects;
    TDoubleRect region; // picked by its four corners
    // Texts as Listed returns them, without their level. An empty list also means that the run
    // must report that it found nothing.
    Lines expected;
};

// The corners run round the rectangle, each as Y then X: Window(0, 0, 5, 10) gives (MinY, MinX),
// (MaxY, MinX), (MaxY, MaxX), (MinY, MaxX). Two decimals are kept, so a bound of 10.02 reaches the
// script unchanged, while a third decimal would be rounded away.
std::string Pick(const TDoubleRect& region)
{
    return fmt::format("pick {0:.2f} {1:.2f} {2:.2f} {1:.2f} {2:.2f} {3:.2f} {0:.2f} {3:.2f}\n", region.MinY,
                       region.MinX, region.MaxY, region.MaxX);
}

// The lines that the error tree lists, under whatever check.
Lines Listed(const HostRun& run)
{
    Lines texts;
    // A row starts with its level and a tab, so "1\ta" yields "a" and rows of another level are
    // dropped.
    for (const std::string& row : run.Of("row"))
        if (row.starts_with("1\t"))
            texts.push_back(row.substr(2));
    return texts;
}

// Starts with nothing ticked and then ticks one check, so that the rows come from that check
// alone. The dump has to stay last, since Listed reads what it prints.
HostRun CheckRegion(const Case& one)
{
    DrawingOf(one.objects).Write(InSandbox("Proje.MVZ"));
    return Play(InSandbox("Proje.MVZ"),
                samples::walkthrough::DataCheckWithNothingTicked() + fmt::format(R"(
        tick mTL "{}" on
        click Kontrol
        click Tamam
        {}
        dump TL
    )",
                                                                                 one.check, Pick(one.region)));
}

TEST(PickedRegion, JudgesWhatLiesInItOnEvidenceFromBeyondIt)
{
    const Features block7{Plot("ADA", "7", 0, 0, 20), Plot("PARSEL", "a"), Plot("PARSEL", "b", 10)};
    // The window of 5 by 5 holds point 1 only, and points 2 to 4 must still count for parcel a.
    // Parcel c lacks points on its corners but lies outside, so it must not be listed.
    const Features cornered{Plot("PARSEL", "a"),   Point("1", 0, 0),  Point("2", 10, 0),
                            Point("3", 10, 10),    Point("4", 0, 10), Plot("PARSEL", "c", 40),
                            Point("5", 40.5, 0.5), Point("6", 40, 10)};
    // Window(0, 0, 5, 10) covers just half of a 10 m parcel at the origin, which is enough for it
    // to be judged. In the first case b spans 8 to 18 and meets a only between 8 and 10, outside
    // the window; b and c overlap as well, yet neither is listed. The point p lies 0.03 off the
    // corner (10, 10) both ways and still counts as on it. In the last case the active 1A comes
    // first in the drawing, and must not keep the nearer 1a from being listed.
    const Case cases[] = {
        {"a parcel overlapped by one beyond",
         "Kesişen parseller",
         {Plot("PARSEL", "a"), Plot("PARSEL", "b", 8), Plot("PARSEL", "c", 16)},
         Window(0, 0, 5, 10),
         {"a"}},
        {"an edge shared with a parcel beyond",
         "Kenarları enaz 2 alan tarafından paylaşılmayan parseller",
         {Plot("ADA", "7", 0, 0, 20), Plot("PARSEL", "a"), Plot("PARSEL", "b", 10), Plot("ADA", "8", 40),
          Plot("PARSEL", "c", 40, 0, 5)},
         Window(0, 0, 5, 10),
         {}},
        {"an edge shared with none beyond",
         "Kenarları enaz 2 alan tarafından paylaşılmayan parseller",
         {Plot("ADA", "7", 0, 0, 20), Plot("PARSEL", "a"), Plot("PARSEL", "b", 10, 0, 10, 9.9)},
         Window(0, 0, 5, 10),
         {"a parsel kenarları enaz 2 alan ile paylaşılmıyor"}},
        {"corners whose points lie beyond", "Kırığında nokta olmayan parseller", cornered, Window(0, 0, 5, 5), {}},
        {"a point on the corner of a parcel beyond",
         "Parsel kırıklarında olmayan noktalar",
         {Plot("PARSEL", "a"), Point("p", 10.03, 10.03), Point("q", 40, 40)},
         Window(10.02, 10.02, 5, 5),
         {}},
        {"a namesake beyond",
         "Çift ada parseller",
         {Plot("PARSEL", "p"), Plot("PARSEL", "p", 20), Plot("ADA", "p", 50), Plot("PARSEL", "q", 60),
          Plot("PARSEL", "q", 80)},
         Window(0, 0, 5, 10),
         {"p çift parsel"}},
        {"an active twin beyond",
         "Hem aktif hem pasif olanlar",
         {Plot("PASIF_PARSEL", "1"), Plot("YAPI", "1", 2, 2, 3, 3), Plot("PARSEL", "1", 20)},
         Window(0, 0, 5, 10),
         {"1 pasif"}},
        {"a passive twin beyond",
         "Hem aktif hem pasif olanlar",
         {Plot("PARSEL", "2"), Plot("PASIF_PARSEL", "2", 20), Plot("PASIF_ADA", "2", 50)},
         Window(0, 0, 5, 10),
         {"2 aktif"}},
        {"an earlier twin further away, and one in the region",
         "Hem aktif hem pasif olanlar",
         {Plot("PARSEL", "1A", 50), Plot("PASIF_PARSEL", "1a"), Plot("PARSEL", "1a")},
         Window(0, 0, 5, 10),
         {"1a pasif", "1a aktif"}},
    };
    for (const Case& one : cases) {
        const HostRun run = CheckRegion(one);
        EXPECT_EQ(Listed(run), one.expected) << one.check << ": " << one.what;
        // Without this message an empty list would prove nothing, because a run that never made
        // the check lists no rows either. Where there are findings, no message may appear.
        const Lines noneFound{"0\tHerhangi bir hataya rastlanmadı."};
        EXPECT_EQ(run.Of("message"), one.expected.empty() ? noneFound : Lines()) << one.what;
    }
}

} // namespace
} // namespace mv::test
