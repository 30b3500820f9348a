// The main window under the mouse and the keyboard.
#include "host/ui/drawing_view.h"
#include "host/ui/main_window.h"
#include "host/ui/ribbon_file.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "samples/drawing_file.h"
#include "tests/support/message_log.h"
#include "tests/support/sandbox.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

namespace mv::test {

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;

// Sends mouse, wheel and key events to a real main window holding a small drawing, and checks the
// viewport, the painted pixels and the results handed back. Calls such as PickPoint or a question
// box block in an event loop of their own, so a test first queues the user's part with Soon and
// then makes the call, during which that part runs. PixelOf turns map offsets into pixels for the
// present view, and so has to be asked again after a pan or zoom.
constexpr double kEast = 485'000;
constexpr double kNorth = 4'420'000;
// Qt colours carry red in the byte after the alpha, the drawing's in the lowest one: its 0x0000FF
// is this red and its 0xFF0000 the blue below.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

void Soon(std::function<void()> act)
{
    // Fires in the next event loop to run, which is inside the blocking call made afterwards. What
    // act refers to must live until then.
    QTimer::singleShot(0, std::move(act));
}

// Two parcels, a red one in the south-west and a blue one far to the north-east.
class Window : public testing::Test {
protected:
    Window()
    {
        samples::DrawingFile{.objects = {{"PARSEL", samples::Rectangle(kEast, kNorth, 40, 30), "101/1"},
                                         {"YAPI", samples::Rectangle(kEast + 400, kNorth + 200, 40, 30)}},
                             .layers = {{"PARSEL", 0x0000FF}, {"YAPI", 0xFF0000}}}
            .Write(InSandbox("Proje.MVZ"));
        window.show();
        window.Open(InSandbox("Proje.MVZ"));
    }

    const Drawing& CurrentDrawing() { return window.GetHost().CurrentDrawing(); }
    QPoint PixelOf(double east, double north) const
    {
        // Offsets are given east first, but a map point holds north in X: (40, 30) becomes
        // {4420030, 485040}, the red parcel's north-east corner.
        return view.GetViewport().ToScreen({kNorth + north, kEast + east}).toPoint();
    }

    // Whether the view shows about that colour within two pixels of the point.
    bool Shows(QRgb color, const QPoint& pixel)
    {
        view.CompletePicture();
        const QImage near = view.grab(QRect(pixel - QPoint(2, 2), QSize(5, 5))).toImage();
        // Greys and pale tints are passed over by their saturation. Hue is a circle, so the
        // difference is wrapped: 355 against red's 0 counts as -5 and matches.
        for (int i = 0; i < 25; ++i)
            if (const QColor seen = near.pixel(i % 5, i / 5);
                seen.saturation() > 100 && std::abs(std::remainder(seen.hue() - QColor(color).hue(), 360)) < 10)
                return true;
        return false;
    }

    void Wheel(const QPoint& pixel, int notches)
    {
        QWheelEvent event(pixel, pixel, {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    void Click(const QPoint& pixel) { QTest::mouseClick(&view, Qt::LeftButton, {}, pixel); }
    void Drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }

    void AddPoint()
    {
        Check(api->AddObject(Ask(*api, &IMorvat::MakePointRecord, TGeoPoint{kNorth, kEast}, 0, "N1", nullptr, 0)));
    }

    MainWindow window;
    DrawingView& view = window.View();
    UserInterface& user = window.Services();
    Ref<IMorvat> api = window.GetHost().Api();
};

TEST_F(Window, ShowsTheWholeDrawingInLayerColoursWithNorthUp)
{
    EXPECT_TRUE(view.GetViewport().Holds(CurrentDrawing().Extent()));
    // The middle of the red parcel's south edge; the blue one is tried at the middle of its north
    // edge, 400 + 20 east and 200 + 30 north.
    EXPECT_TRUE(Shows(kRed, PixelOf(20, 0)));
    EXPECT_TRUE(Shows(kBlue, PixelOf(420, 230)));
    EXPECT_GT(PixelOf(420, 230).x(), PixelOf(20, 0).x());
    EXPECT_LT(PixelOf(420, 230).y(), PixelOf(20, 0).y());
}

TEST_F(Window, DragPansAndWheelZoomsAboutTheMouseAsDeepAsItGoes)
{
    const QPoint corner = PixelOf(40, 30);
    Drag({300, 300}, {380, 250});
    EXPECT_EQ(PixelOf(40, 30), corner + QPoint(80, -50));

    const QPoint held = PixelOf(40, 30);
    // Taken back from the whole pixel, because zooming would magnify the rounding between it and
    // the corner's exact position.
    const TGeoPoint under = view.GetViewport().ToMap(held);
    Wheel(held, 5);
    EXPECT_EQ(view.GetViewport().ToScreen(under).toPoint(), held);

    // The ends of the edge are now hundreds of thousands of pixels away.
    for (int notch = 0; notch < 60; ++notch)
        Wheel(PixelOf(40, 15), 1);
    EXPECT_TRUE(Shows(kRed, PixelOf(40, 15)));

    view.ZoomToExtent();
    EXPECT_EQ(PixelOf(40, 30), corner);
}

TEST_F(Window, HighlightMovesTheViewOnlyWhenItsObjectIsOutside)
{
    const Viewport whole = view.GetViewport();
    user.Highlight(CurrentDrawing()[1], 0xFF0000, true);
    EXPECT_EQ(view.GetViewport(), whole);

    user.Show(CurrentDrawing()[0], true);
    EXPECT_FALSE(view.GetViewport().Holds(CurrentDrawing()[1].extent));
    // Red on the blue parcel, so red seen there can come only from the highlight.
    user.Highlight(CurrentDrawing()[1], 0x0000FF, true);
    EXPECT_TRUE(view.GetViewport().Holds(CurrentDrawing()[1].extent));
    EXPECT_TRUE(Shows(kRed, PixelOf(420, 230)));
    user.ClearHighlight();
    EXPECT_FALSE(Shows(kRed, PixelOf(420, 230)));
}

TEST_F(Window, HighlightComesOutFromUnderAWindowThatStaysOnTop)
{
    QWidget list(nullptr, Qt::WindowStaysOnTopHint);
    list.setGeometry(QRect(view.mapToGlobal(QPoint(200, 0)), view.size()));
    list.show();
    user.Highlight(CurrentDrawing()[1], 0x0000FF, true);
    const TDoubleRect extent = CurrentDrawing()[1].extent;
    EXPECT_TRUE(view.GetViewport().Holds(extent));
    // MaxX is north and MaxY east, so this is the north-east corner: the whole object lies in the
    // 200 pixels that the list leaves uncovered.
    EXPECT_LT(view.GetViewport().ToScreen({extent.MaxX, extent.MaxY}).x(), 200);
}

TEST_F(Window, PointIsPickedByAClickAndNotByADrag)
{
    Soon([&] {
        EXPECT_TRUE(window.IsBusy());
        // Pans the view and must not answer the pick; the click's pixel is worked out after it,
        // for the moved view.
        Drag({300, 300}, {340, 280});
        Click(PixelOf(40, 30));
    });
    const auto point = user.PickPoint("1. NOKTA");
    ASSERT_TRUE(point);
    // A click lands on a whole pixel, so the point may be off by up to a pixel's size in metres.
    EXPECT_NEAR(point->X, kNorth + 30, view.GetViewport().metresPerPixel);
    EXPECT_NEAR(point->Y, kEast + 40, view.GetViewport().metresPerPixel);
    EXPECT_FALSE(window.IsBusy());
}

TEST_F(Window, RegionIsClosedOrCancelledInEachOfItsWays)
{
    const QPoint a(100, 100), b(300, 120), c(200, 300);
    // A count of 0 means cancelled. A click within a few pixels of the first corner closes the
    // region without adding one, and two corners ended by a double click give four, as a script's
    // pick of two does.
    const struct {
        std::vector<QPoint> clicks;
        std::function<void()> end;
        std::size_t corners;
    } cases[] = {
        {{a, b, c}, [&] { QTest::keyClick(&view, Qt::Key_Return); }, 3},
        {{a, b, c}, [&] { Click(a + QPoint(2, 1)); }, 3},
        {{a, c}, [&] { QTest::mouseDClick(&view, Qt::LeftButton, {}, c); }, 4},
        {{a, b, c}, [&] { QTest::keyClick(&view, Qt::Key_Escape); }, 0},
        {{a, b, c}, [&] { QTest::mouseClick(&view, Qt::RightButton); }, 0},
        {{a, b, c}, [&] { EXPECT_FALSE(window.close()); }, 0},
    };
    for (const auto& way : cases) {
        Soon([&] {
            for (const QPoint& pixel : way.clicks)
                Click(pixel);
            way.end();
        });
        EXPECT_EQ(user.PickRegion("Bölge").size(), way.corners) << &way - cases;
    }
}

TEST_F(Window, PickLocksOtherFormsAndPutsTheHourglassAway)
{
    QDialog form(&window);
    form.show();
    // Set before the pick, so that its cross has to replace the hourglass and then give it back.
    platform::SetHourglassCursor();
    Soon([&] {
        EXPECT_FALSE(form.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        Click({50, 50});
    });
    user.PickPlacement("Yerleştir", CurrentDrawing()[0]);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The override cursor belongs to the whole application and would last into later tests.
    platform::RestoreDefaultCursor();
}

TEST_F(Window, EscapeStopsAFileScanDuringWhichClicksStartNothing)
{
    QPushButton button(&window);
    QObject::connect(&button, &QPushButton::clicked, [] { ADD_FAILURE() << "clicked"; });
    user.BeginFileScan();
    EXPECT_FALSE(user.StopRequested());
    Soon([&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&view, Qt::Key_Escape);
    });
    // StopRequested has to process events itself, since nothing else in this loop lets the timer
    // and the key through.
    while (!user.StopRequested()) {
    }
    user.EndFileScan();
    user.BeginFileScan();
    EXPECT_FALSE(user.StopRequested());
}

TEST_F(Window, AsksBeforeUnsavedChangesAreLost)
{
    const auto answer = [](QMessageBox::StandardButton button) {
        // Copies the button, because answer has returned by the time this runs. The cast throws if
        // the open window is no message box.
        Soon([=] { dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget()).button(button)->click(); });
    };
    AddPoint();
    answer(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    answer(QMessageBox::Discard);
    window.Open(InSandbox("Proje.MVZ"));
    // Discarding reloads the two objects of the file; after Save the added point is in it too,
    // making 3.
    EXPECT_EQ(CurrentDrawing().Count(), 2);

    AddPoint();
    answer(QMessageBox::Save);
    window.Open(InSandbox("Proje.MVZ"));
    EXPECT_EQ(CurrentDrawing().Count(), 3);
}

TEST_F(Window, FileThatCannotBeOpenedIsNamedAndTheDrawingStays)
{
    MessageLog messages;
    window.Open(InSandbox("Yok.MVZ"));
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("Yok.MVZ")));
    EXPECT_EQ(CurrentDrawing().Count(), 2);
}

// A box owned by the main window would open underneath a form that stays on top, out of reach.
TEST_F(Window, EveryBoxComesAboveTheFormThatStaysOnTop)
{
    QWidget form(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    form.show();
    std::vector<const QWindow*> owners;
    const std::function<void()> boxes[] = {
        [&] { user.ShowHelp("", 0); },
        [&] { user.Warn("Uyarı"); },
        [&] { window.ShowError("Hata"); },
        [&] { EXPECT_FALSE(user.MayReplaceOtherWork("a.mvz", "a.BAK")); },
    };
    for (const auto& open : boxes) {
        // Closes each box unanswered, which MayReplaceOtherWork takes as a no. A box that never
        // opens leaves a null owner and fails the last check.
        Soon([&] {
            QWidget* const box = QApplication::activeModalWidget();
            owners.push_back(box ? box->windowHandle()->transientParent() : nullptr);
            EXPECT_TRUE(box && box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            if (box)
                box->close();
        });
        open();
    }
    EXPECT_THAT(owners, testing::Each(form.windowHandle()));
}

TEST_F(Window, HelpTellsOfTheContextAskedFor)
{
    MessageLog messages;
    user.ShowHelp("ROLVEX", 38);
    user.ShowHelp("", 0);
    EXPECT_THAT(messages.Take(),
                ElementsAre(HasSubstr("Kamulaştırma Uygulaması Kontrolü"), HasSubstr("şeritten bir komut seçin")));
}

TEST(RibbonFile, HasSevenCommandsAndNamesALineAtFault)
{
    std::vector<int> indexes;
    for (const RibbonGroup& group : ReadRibbonFile(InInstallation("MVCONTROL.RIB")))
        for (const RibbonCommand& command : group.commands)
            indexes.push_back(command.index);
    EXPECT_THAT(indexes, ElementsAre(0, 1, 2, 3, 4, 5, 6));

    platform::WriteFile(InSandbox("A.RIB"), "[Grup]\r\n0 | Bir\r\niki | İki\r\n");
    EXPECT_THAT([] { ReadRibbonFile(InSandbox("A.RIB")); }, testing::ThrowsMessage<Error>(HasSubstr("satır 3")));
}

} // namespace

} // namespace mv::test
