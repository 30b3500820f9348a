/*
 * Drives the data check window in two ways. The Command0 cases write a drawing to the sandbox,
 * play a script of clicks, ticks and dumps against it, and compare the printed messages and rows.
 * The CheckWindow cases open the window in this process, fill it from an engine they run
 * themselves, and work its Qt controls directly, to see how selection, highlight and explanation
 * follow each other. Both rely on the order of rows in the error tree, where errors stand under
 * the heading of their check.
 */
#include "mvcontrol/datacheck/highlighter.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/look_and_feel.h"
#include "platform/paths.h"

#include "data_check_test.h"

#include <QTextEdit>
#include <QTimer>

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const std::string kNothingTicked = samples::walkthrough::DataCheckWithNothingTicked();
// Built from the constant above, so it must stay below it: constants in one source file are
// initialised from top to bottom.
const std::string kOnlyOverlaps = kNothingTicked + "tick mTL \"Kesişen parseller\" on\n";
// The line breaks at both ends matter, as the text is joined straight onto "command 0" and
// followed by "dump TL".
const std::string kCheckAll = R"(
    click Kontrol
    set "Kontrol Alanı" "Tüm Proje"
    click Tamam
)";

// The path is the same every time, so each call replaces the previous drawing, and a script must
// be played before the next one is written.
std::string Written(const samples::DrawingFile& drawing)
{
    drawing.Write(InSandbox("Proje.MVZ"));
    return InSandbox("Proje.MVZ");
}

// Two separate pairs, each overlapping by 5 m: one inside block 7, the other 100 m east and in no
// block, so an area can take in one pair and leave out the other. The name "7/%s|" shows that
// names reach list and print as they are, not as a format or a separator.
samples::DrawingFile TwoOverlaps()
{
    return DrawingOf({Plot("PARSEL", "7/1"), Plot("PARSEL", "7/%s|", 5), Plot("ADA", "7", 0, 0, 15),
                      Plot("PARSEL", "8/1", 100), Plot("PARSEL", "8/2", 105)});
}

// The overlap check is ticked once, before the window is closed, and must still be ticked when
// "command 0" opens it again. The tree is reduced to its headings before printing, yet the print
// holds all four errors; its rows have two columns, heading and text.
TEST(Command0, KeepsTheTicksAndListsAndPrintsWhatTheyFind)
{
    const HostRun run = Play(Written(TwoOverlaps()), kNothingTicked + R"(
        click Kontrol
        tick mTL "Kesişen parseller" on
        click Tamam
        command 0)" + kCheckAll + R"(
        dump TL
        menu TL "Yalnızca Ana Başlıkları Göster"
        menu TL Yazdır
        dump list
    )");
    EXPECT_THAT(run.Of("message"), ElementsAre("0\tHerhangi bir kontrol işlemi seçilmedi."));
    EXPECT_THAT(run.Of("row"),
                ElementsAre("0\tKesişen parseller", "1\t7/1", "1\t7/%s|", "1\t8/1", "1\t8/2", //
                            "0\tKesişen parseller\t", "0\t\t7/1", "0\t\t7/%s|", "0\t\t8/1", "0\t\t8/2"));
}

// A cancelled pick or area choice keeps the last list; a region that holds nothing to check says so.
TEST(Command0, ChecksAPickedRegionUnlessThePickIsCancelled)
{
    const HostRun run = Play(Written(TwoOverlaps()), kOnlyOverlaps + R"(
        click Kontrol
        click Tamam
        pick 485090 4419990 485130 4419990 485130 4420020
        dump TL
        click Kontrol
        click Tamam
        pick
        dump TL
        click Kontrol
        click İptal
        dump TL
        click Kontrol
        click Tamam
        pick 485040 4420000 485050 4420010
        dump TL
    )");
    const Lines list{"row\t0\tKesişen parseller", "row\t1\t8/1", "row\t1\t8/2"};
    Lines expected;
    // The same list is expected three times: after the first pick, after the empty pick and after
    // the cancelled area dialog. The last dump adds no row, because a run that found nothing to
    // check has replaced the list.
    for (int shown = 0; shown < 3; ++shown)
        expected.insert(expected.end(), list.begin(), list.end());
    expected.push_back("message\t1\tKontrol alanında parsel yok; hiçbir şey kontrol edilmedi.");
    EXPECT_EQ(run.output, expected);
}

// And says why no run starts when the application names no block, or one that the drawing lacks.
TEST(Command0, OffersTheBlockOfTheApplicationFirst)
{
    // The first text gives block 7, so the pair 8/1 and 8/2 is left out. The other two start no
    // run, and the dump after them prints no row.
    for (const auto& [application, output] :
         {std::pair("7/1;ifraz", Lines{"row\t0\tKesişen parseller", "row\t1\t7/1", "row\t1\t7/%s|"}),
          {"7;8/1",
           {"message\t1\tUygulamanın metninden işleme giren ada okunamadı (\"7;8/1\"); ada ve parsel "
            "\"101/5\" gibi yazılır."}},
          {"999/5", {"message\t1\tİşleme giren 999 adası çizimde bulunamadı."}}}) {
        samples::DrawingFile drawing = TwoOverlaps();
        drawing.items = {{"APPLICATION", application}};
        // The script does not set the area, so Tamam accepts whatever the dialog offers first. In
        // a drawing without an application the same clicks lead to picking a region.
        EXPECT_EQ(Play(Written(drawing), kOnlyOverlaps + "click Kontrol\nclick Tamam\ndump TL").output, output)
            << application;
    }
}

// Through the drawing file: a row of objects whose geometry is NULL.
TEST(Command0, NeverSaysThatItFoundNoErrorWhereTheOnlyParcelLiesNowhere)
{
    const samples::DrawingFile drawing = DrawingOf({{"PARSEL", std::monostate(), "101/5", "PARSEL"}});
    const HostRun run = Play(Written(drawing), kOnlyOverlaps + kCheckAll + "dump TL");
    EXPECT_THAT(run.output,
                ElementsAre("message\t1\tGeometrisi olmayan 1 obje kontrol edilmedi (PARSEL tabakasında 1): 101/5",
                            "message\t1\tKontrol alanında parsel yok; hiçbir şey kontrol edilmedi."));
}

TEST(Command0, ListsTenThousandErrorsAtMost)
{
    // All the points share one name and one place, so each is an error.
    const HostRun run =
        Play(Written(DrawingOf(Features(10'001, Point("1", 0, 0)))), "command 0" + kCheckAll + "dump TL");
    EXPECT_THAT(run.Of("message"),
                ElementsAre(StartsWith("1\tMalik pay kontrolü yapılamadı."),
                            StartsWith("1\tHata sayısı çok fazla 10001, ilk 10000 tanesi listelendi.")));
    // Equal to the number of errors only by chance: 10,000 listed errors and one heading.
    EXPECT_EQ(run.Of("row").size(), 10'001U);
}

TEST(Command0, AnUnreadableDatabaseIsAnErrorAndTheFormComesBack)
{
    platform::WriteFile(InSandbox("Proje.MDB"), std::string(4096, 'x'));
    const HostRun run = Play(Written(DrawingOf({})), "command 0" + kCheckAll + "dump mTL");
    EXPECT_THAT(run.Of("message"),
                ElementsAre(StartsWith("2\tMalik pay kontrolü yapılamadı. "),
                            "1\tKontrol alanında parsel, ada, yapı, irtifak, nokta, obje yok; hiçbir şey kontrol "
                            "edilmedi."));
    // Dumping the list of checks after the failure shows that the window is there again and its
    // rows are complete.
    EXPECT_EQ(run.Of("row").size(), 24U);
}

// The window is opened first, then the engine is run directly and the tree filled from it, so no
// area dialog takes part. The first heading holds 7/1, 7/%s|, 8/1 and 8/2 in that order; the
// second holds the parcels without corner points.
class CheckWindow : public DataCheckTest {
protected:
    CheckWindow()
    {
        Open(TwoOverlaps());
        RunDataCheck(engine);
        Tick(engine, {CheckId::IntersectingParcels, CheckId::CornersHavePoints});
        engine.RunChecks(kEverywhere);
        engine.FillErrorTree();
    }

    // Looks the window up anew on each call and uses the result unchecked, so the window must
    // exist and have a control of that name and type.
    template <class Control> static Control& Find(const char* name)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return *(*std::ranges::find(windows, "fmVeriKontrol", &QWidget::objectName))->findChild<Control*>(name);
    }

    std::string Explanation() const { return Find<QTextEdit>("RE").toPlainText().toStdString(); }

    // Optional so that a test can end it before the host goes; as a member it is ready before the
    // constructor's body opens the window.
    std::optional<TPrepareDevExpressForModule> lookAndFeel{std::in_place};
};

TEST_F(CheckWindow, ASelectedErrorIsShownAndExplained)
{
    auto& errors = Find<QTreeWidget>("TL");
    EXPECT_THAT(Explanation(), StartsWith("Kesişen parseller\nKural\n"));
    errors.setCurrentItem(errors.topLevelItem(1));
    EXPECT_THAT(Explanation(), StartsWith("Kırığında nokta olmayan parseller"));
    EXPECT_FALSE(user.highlighted);

    errors.setCurrentItem(errors.topLevelItem(0)->child(2));
    // An error has no text of its own here: it shows the explanation of its heading.
    EXPECT_THAT(Explanation(), StartsWith("Kesişen parseller"));
    ASSERT_TRUE(user.highlighted);
    EXPECT_EQ(user.highlighted->name, "8/1");

    Find<QPushButton>("HelpButton").click();
    EXPECT_THAT(user.helps, ElementsAre(std::pair("", 35)));
    Find<QPushButton>("CancelButton").click();
    // Closing the window takes the highlight off the drawing and gives up the highlighter too, so
    // nothing is left pointing at a closed window.
    EXPECT_FALSE(user.highlighted);
    EXPECT_EQ(ObjectHighlighter(), nullptr);
    EXPECT_THAT(messages.Take(), IsEmpty());
}

// The drawing never shows an object beside a line that has nothing to do with it.
TEST_F(CheckWindow, TheHighlightFollowsTheSelectedRow)
{
    auto& errors = Find<QTreeWidget>("TL");
    const auto select = [&](QTreeWidgetItem* row) {
        errors.setCurrentItem(row);
        return user.highlighted ? user.highlighted->name : "";
    };
    EXPECT_EQ(select(errors.topLevelItem(0)->child(2)), "8/1");
    EXPECT_EQ(select(errors.topLevelItem(0)), "") << "a category";
    EXPECT_EQ(select(errors.topLevelItem(0)->child(3)), "8/2");
    // The tree still shows the old rows at this point; starting a run is enough to drop the
    // highlight.
    engine.RunChecks(kEverywhere);
    EXPECT_EQ(user.highlighted, std::nullopt) << "a new run";

    samples::DrawingFile drawing = TwoOverlaps();
    std::erase_if(drawing.layers, [](const samples::Layer& layer) { return layer.name == "TOPLU_ADA"; });
    Open(drawing);
    Tick(engine, {CheckId::IntersectingParcels, CheckId::MissingLayers});
    engine.RunChecks(kEverywhere);
    engine.FillErrorTree();
    // Selected first so that there is a highlight for the missing layer's row to clear; without it
    // the empty result below would prove nothing.
    EXPECT_EQ(select(errors.topLevelItem(0)->child(0)), "7/1");
    ASSERT_EQ(errors.topLevelItem(1)->child(0)->text(0), "TOPLU_ADA");
    EXPECT_EQ(select(errors.topLevelItem(1)->child(0)), "") << "a missing layer";
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(CheckWindow, NoRunStartsInsideAnother)
{
    auto& button = Find<QPushButton>("btnKontrol");
    Find<QTreeWidget>("mTL").topLevelItem(0)->setCheckState(1, Qt::Unchecked);
    // Must be queued before the click: the click stays inside the area dialog's own event loop,
    // and that loop is what runs this code. The dialog is noted before the nested attempts, and
    // closing it at the end lets the outer click return.
    QTimer::singleShot(0, &button, [&] {
        QWidget* const areaDialog = QApplication::activeModalWidget();
        button.click();
        RunDataCheck(engine);
        // Ten items, not the two ticked by the fixture: the list now follows the window's ticks,
        // and neither nested attempt may alter it.
        EXPECT_EQ(engine.ControlItems().size(), 10U);
        areaDialog->close();
    });
    const QSize before = button.window()->size();
    button.click();
    EXPECT_FALSE(button.window()->isMinimized());
    EXPECT_EQ(button.window()->size(), before);
}

TEST_F(CheckWindow, OutlivesTheHost)
{
    // Ended while the host is still bound, then the host goes. From here the window must still
    // select, paint and close; a highlight is silently left out, and only the help button has
    // something to report.
    lookAndFeel.reset();
    UnbindHost();
    auto& errors = Find<QTreeWidget>("TL");
    errors.setCurrentItem(errors.topLevelItem(0)->child(0));
    EXPECT_FALSE(errors.window()->grab().isNull());
    Find<QPushButton>("HelpButton").click();
    Find<QPushButton>("OkButton").click();
    EXPECT_FALSE(user.highlighted);
    EXPECT_THAT(messages.Take(), ElementsAre(StartsWith("2\tYardım bilgileri görüntülenemedi.")));
}

} // namespace
} // namespace mv::test
